/*
 * Builds and starts main windows for UI tests over a temporary start folder, and writes synthetic
 * logs there for them to open. Each window gets the harness's fake prompter, clock and sounds. The
 * constructor must run first: it installs Qt's Japanese texts and fills the prog folder that every
 * window is given as its program folder. OnNextModal polls the event loop for the next modal
 * widget.
 */
#include "support/ui/ShellHarness.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/QtTranslations.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"

namespace zurozi::testing {

ShellHarness::ShellHarness()
    : helpFolder(QString::fromLocal8Bit(qgetenv("ZUROZI_SOURCE_DIR")) + "/data/help") {
  ui::InstallQtJapanese(*QCoreApplication::instance());
  // The program's folder with the master place-name list the build made.
  std::filesystem::create_directory(Path("prog"));
  const std::string master = std::string(qgetenv("ZUROZI_BUILD_DIR").constData()) + "/ZurozI.JCD";
  // The master list is copied only when the build produced it; otherwise prog stays empty.
  if (FileExists(master)) WriteFile(Path("prog/ZurozI.JCD"), ReadFile(master));
}
ShellHarness::~ShellHarness() = default;

std::unique_ptr<ui::TZurozIin> ShellHarness::MakeWindow(const std::string& ownCall) {
  ui::ShellContext context;
  context.prompter = &prompter;
  context.clock = &clock;
  context.sounds = &sounds;
  context.startDir = QString::fromStdString(dir.path());
  context.instanceScope = QString::fromStdString(dir.path());
  context.programDir = QString::fromStdString(Path("prog"));
  context.helpFolder = helpFolder;
  auto window = std::make_unique<ui::TZurozIin>(context);
  window->SetOwnCall(ownCall);
  return window;
}

bool ShellHarness::Start(ui::TZurozIin& window) {
  window.show();
  // The wait lasts at most 10000 ms and also ends when the window hides itself while activating,
  // so callers check Running to tell an opened window from a closing one.
  return QTest::qWaitFor([&] { return window.Running() || !window.isVisible(); }, 10000);
}

std::unique_ptr<ui::TZurozIin> ShellHarness::OpenStation(const std::string& call, int records) {
  WriteLog(call + ".RVK", records);
  auto window = MakeWindow(call);
  if (!Start(*window) || !window->Running()) return nullptr;
  return window;
}

void ShellHarness::WriteLog(const std::string& name, int records) {
  NullProgress progress;
  TLog log(progress, prompter);
  SyntheticLog source(7);
  for (int i = 0; i < records; ++i) log.Append(source.Next());
  log.SetLogPath(Path(name));
  log.Save(false);
}

void OnNextModal(std::function<void(QWidget*)> fn) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, fn] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      // deleteLater, not delete, because the timer is still inside its own timeout slot here.
      poll->deleteLater();
      fn(modal);
    }
  });
  poll->start();
}

}  // namespace zurozi::testing
