// A main window run for a test: the operator's answers scripted, the time fixed, the event
// sounds recorded, a fresh start folder that also holds the one-copy lock, and Qt's own
// texts in Japanese as the program has them.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/Main.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

class QWidget;

namespace zurozi::testing {

class ShellHarness {
 public:
  ShellHarness();
  ~ShellHarness();

  FakePrompter prompter;
  FakeClock clock;
  FakeSoundEvents sounds;
  TempDir dir;
  // The help pages the windows made from now on show (the checkout's data/help).
  QString helpFolder;

  // A main window over the start folder (a second one for the same folder may be made).
  std::unique_ptr<ui::TZurozIin> MakeWindow(const std::string& ownCall) ;
  // Shows the window and waits until its first activation has ended (opened or closing).
  bool Start(ui::TZurozIin& window);
  // A station with a log of that many records, started; null when it did not open.
  std::unique_ptr<ui::TZurozIin> OpenStation(const std::string& call, int records);

  std::string Path(const std::string& name) const { return dir / name; }
  // A log file of n synthetic records.
  void WriteLog(const std::string& name, int records);
};

// Runs fn on the next modal dialog as soon as it is shown (from the event loop).
void OnNextModal(std::function<void(QWidget*)> fn);

// Runs fn on the next modal dialog of type T as soon as it is shown and active (so that its
// shortcut keys work). Gives up after ten seconds, so that a dialog that never comes fails
// its own test and is not answered in a later one.
template <typename T>
void OnModal(std::function<void(T&)> fn) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, fn, tries = 0]() mutable {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog && dialog->isActiveWindow()) {
      poll->stop();
      poll->deleteLater();
      fn(*dialog);
    } else if (++tries > 1000) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start();
}

}  // namespace zurozi::testing
