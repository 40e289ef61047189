// ZurozI: the REZEZA98 logbook program. "ZurozI -cJA1ZZZ" opens the station JA1ZZZ in the
// current folder; without a call sign the program asks for one.
#include <QApplication>

#include "app/AppTitle.h"
#include "app/CommandLine.h"
#include "app/DefaultFont.h"
#include "app/Main.h"
#include "app/QtPrompter.h"
#include "app/QtTranslations.h"

int main(int argc, char** argv) {
  using namespace zurozi::ui;
  QApplication app(argc, argv);
  // Qt's own dialogs and buttons speak Japanese, as the program does; without the
  // translations installed they stay in English.
  InstallQtJapanese(app);
  SetAppTitle(QString::fromLatin1(kProductName));
  TZurozIin window;
  // Every window created from now on takes the main window's face and size, fixed pitch.
  MakeDefaultFont(window.font());

  const CommandLine commandLine = ParseCommandLine(app.arguments().mid(1));
  if (!commandLine.acceptable) {
    QtPrompter(nullptr).message(zurozi::MsgType::Error, zurozi::MsgButtons::Ok, UsageMessage());
    return 1;
  }
  window.SetOwnCall(commandLine.ownCall);
  window.show();
  return app.exec();
}
