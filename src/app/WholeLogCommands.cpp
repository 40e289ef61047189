/*
 * Attaches the sort, import and export entries, each enabled only while a log is open, and runs
 * them through a LogFileCommands built for each command. The range dialog and the file dialogs are
 * made once here. A test may put other file dialogs in files_, while ownFiles_ keeps the originals
 * alive.
 */
#include "app/WholeLogCommands.h"

#include "app/FileDialogs.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "platform/QtText.h"
#include "printing/ui/TRangeDlg.h"

namespace zurozi::ui {

WholeLogCommands::WholeLogCommands(TZurozIin& main)
    : QObject(&main), main_(main), range_(new TRangeDlg(main.prompter(), &main)),
      ownFiles_(std::make_unique<QtFileDialogs>(
          &main, FromPath(main.GetStation().StartDir()))),
      files_(ownFiles_.get()) {
  connect(range_, &TRangeDlg::HelpRequested, this, [this](int context) { main_.ShowHelp(context); });
  MainMenu& m = main_.Menu();
  const auto logOpen = [this] { return main_.Log() != nullptr; };
  AttachCommand(m, "SortDate", [this] { FileCommands().Sort(SortOrder::ByDate); }, logOpen);
  AttachCommand(m, "SortCall", [this] { FileCommands().Sort(SortOrder::ByCall); }, logOpen);
  AttachCommand(m, "InportZurozIin", [this] { FileCommands().ImportLog(); }, logOpen);
  AttachCommand(m, "InPortCSV", [this] { FileCommands().ImportText(TextFormat::Csv); }, logOpen);
  AttachCommand(m, "InportHAM315", [this] { FileCommands().ImportText(TextFormat::Hamlog); },
                logOpen);
  AttachCommand(m, "InportADIF", [this] { FileCommands().ImportAdif(); }, logOpen);
  for (const char* name : {"ExPortKotan", "OutCSV", "OutHAM315", "OutADIF"}) {
    const int tag = MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    AttachCommand(m, name, [this, tag] { FileCommands().Export(tag); }, logOpen);
  }
}

WholeLogCommands::~WholeLogCommands() = default;

// Built at each call, so it takes the log open at that moment. Its callback broadcasts that the
// rows changed.
LogFileCommands WholeLogCommands::FileCommands() {
  return LogFileCommands({*main_.Log(), main_.prompter(), main_.Sounds(), *files_, *range_,
                          main_.clock(), [this] { main_.Broadcast(Notice::RowsChanged); }});
}

}  // namespace zurozi::ui
