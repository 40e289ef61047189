/*
 * Wires the card, log and printer set-up items of the main menu to one object that owns the
 * printer, the two range dialogs, the preview and the report target. Each run first checks that a
 * log is open and the window is running. It then asks its range dialog, and in selection modes the
 * condition record. It sets the paper, picks the layout (a designer's open one or one read from a
 * file) and hands log, layout, station and services to RunCards or RunLog. The child window active
 * before a run is made active again afterwards.
 */
#include "app/PrintCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/ChangeNotice.h"
#include "app/FileDialogs.h"
#include "app/GaugeDlg.h"
#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "app/MsgDlgs.h"
#include "app/PrintLayoutSource.h"
#include "app/StationViews.h"
#include "common/ReportErrors.h"
#include "logstore/TLog.h"
#include "platform/QtText.h"
#include "printing/CardRun.h"
#include "printing/LayoutFile.h"
#include "printing/LogRun.h"
#include "printing/PrintLayout.h"
#include "printing/PrintStation.h"
#include "printing/ui/QtReportTarget.h"
#include "printing/ui/TCardPrintCfg.h"
#include "printing/ui/TLogPrintCfg.h"
#include "printing/ui/TPrevForm.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "station/Station.h"

namespace zurozi::ui {

using namespace zurozi::printing;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Modes 1 and 2 first ask for the selection condition; PrintLog reduces its mode by kLogPrintModes
// before asking, so preview and print modes of the same kind match.
bool IsSelectionMode(int mode) { return mode == 1 || mode == 2; }

// Puts the child window that was active before a run back in front.
class ActiveChildKeeper {
 public:
  explicit ActiveChildKeeper(QMdiArea* area) : area_(area), window_(area->activeSubWindow()) {}
  ~ActiveChildKeeper() {
    if (window_) area_->setActiveSubWindow(window_);
  }

 private:
  QMdiArea* area_;
  // A QPointer, so a child window closed during the run becomes null and is not reactivated.
  QPointer<QMdiSubWindow> window_;
};

}  // namespace

PrintCommands::PrintCommands(TZurozIin& main, RecordEditor editRecord)
    : QObject(&main), main_(main), editRecord_(std::move(editRecord)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      cardCfg_(new TCardPrintCfg(main.prompter(), &main)),
      logCfg_(new TLogPrintCfg(main.prompter(), &main)),
      preview_(new TPrevForm(main.prompter(), &main)),
      target_(std::make_unique<QtReportTarget>(*printer_, *preview_, main.prompter(), main.Gauge(),
                                               main.Wait(), &main)),
      ownFiles_(std::make_unique<QtFileDialogs>(&main, FromPath(main.GetStation().StartDir()))),
      files_(ownFiles_.get()) {
  // F1 in either range dialog opens the main window's help at that context.
  for (TRangeDlg* dialog : std::initializer_list<TRangeDlg*>{cardCfg_, logCfg_})
    connect(dialog, &TRangeDlg::HelpRequested, this, [this](int context) { main_.ShowHelp(context); });
  MainMenu& m = main_.Menu();
  const auto stationOpen = [this] { return StationOpen(); };
  // The four card items share one handler; each passes the tag stored on its menu item as the card
  // mode, so the mode comes from the menu definition.
  for (const char* name : {"PrintNormal", "PrintSelect", "PrintSelectNot", "PrintTest"}) {
    const int tag = MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    AttachCommand(m, name, [this, tag] { PrintCards(tag); }, stationOpen);
  }
  // The menu's one-shot also needs the log list's record view to be active; the pop-up's needs
  // only a current record that is not deleted.
  AttachCommand(m, "MenuOneShotCard", [this] { PrintCards(CardOneShot); }, [this] {
    return main_.Views().LogList().RecordViewActive() && CanPrintOneShot();
  });
  AttachCommand(m, "PopupOneShotCard", [this] { PrintCards(CardOneShot); },
                [this] { return CanPrintOneShot(); });
  // Eight log items, preview and print forms alike, each passing its own tag as the run mode.
  for (const char* name : {"LogPrintNormal", "LogPrintSelect", "LogPrintSelectNot", "LogPrintTest",
                           "LogPrint_Normal", "LogPrint_Select", "LogPrint_SelectNot", "LogPrint_Test"}) {
    const int tag = MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    AttachCommand(m, name, [this, tag] { PrintLog(tag); }, stationOpen);
  }
  AttachCommand(m, "PrinterSetup", [this] { PrinterSetup(); }, stationOpen);
}

PrintCommands::~PrintCommands() = default;

bool PrintCommands::StationOpen() const {
  const Station& station = main_.GetStation();
  return station.HasLog() && main_.Running();
}

bool PrintCommands::CanPrintOneShot() const {
  const TLogItem* current = main_.CurrentItem();
  // A current record must exist and its QslDeleted flag bit must be clear.
  return StationOpen() && current && (current->QslFlags & QslDeleted) == 0;
}

PrintServices PrintCommands::Services() {
  return PrintServices{main_.prompter(), main_.Gauge(), main_.Wait(), main_.clock(), *target_};
}

RunOutcome PrintCommands::PrintCards(int mode) {
  if (!StationOpen()) return RunOutcome::NothingToPrint;
  TLog& log = *main_.Log();
  TSettings& settings = main_.Settings();
  cardCfg_->SetIniPath(main_.IniPath());
  // The dialog gets the record count and the mode; cancelling it ends the run with Cancelled
  // before anything else happens.
  if (!cardCfg_->Execute(static_cast<int>(log.Count()), mode)) return RunOutcome::Cancelled;
  if (IsSelectionMode(mode) && !editRecord_(FormMode::Condition, U("選択条件"), settings.ConditionRecord))
    return RunOutcome::Cancelled;
  TLogItem testRecord;
  if (mode == CardTest) {
    if (!editRecord_(FormMode::Template, U("テスト印刷データの設定"), settings.TestPrintRecord))
      return RunOutcome::Cancelled;
    testRecord = settings.TestPrintRecord;
    // The test record is numbered one past the last record; for example, 120 records give RecNo
    // 121.
    testRecord.RecNo = static_cast<std::int32_t>(log.Count()) + 1;
  }
  UseRunPaper(LayoutUse::Card);
  // On return, the keeper makes active again the child window that was active before the run.
  ActiveChildKeeper keeper(main_.MdiArea());
  PrintLayout own;
  PrintLayout* open = layouts_ ? layouts_->OpenLayout(LayoutUse::Card) : nullptr;
  // A designer's open layout is used in place; `own` lives only for this run and serves when no
  // designer holds one.
  PrintLayout& layout = open ? *open : own;
  // Test mode prints the test record, one-shot prints the current record, and any other mode
  // passes null to the run.
  TLogItem* single = mode == CardTest ? &testRecord : mode == CardOneShot ? main_.CurrentItem() : nullptr;
  // Unlike PrintLog, which opens a layout file before running, the card run is handed the
  // open-file step itself, together with the broadcast of RecordChanged for card-sent marks.
  CardRunInput input{log,
                     mode,
                     cardCfg_->Options(),
                     &settings.ConditionRecord,
                     single,
                     [this] { main_.Broadcast(Notice::RecordChanged); },
                     [this, &layout] { return OpenLayoutFile(LayoutUse::Card, layout); }};
  const PrintStation station = PrintStationOf(settings, main_.GetStation().OwnCall());
  PrintServices services = Services();
  return RunCards(input, layout, station, services);
}

RunOutcome PrintCommands::PrintLog(int mode) {
  if (!StationOpen()) return RunOutcome::NothingToPrint;
  TLog& log = *main_.Log();
  TSettings& settings = main_.Settings();
  if (!logCfg_->Execute(static_cast<int>(log.Count()), mode)) return RunOutcome::Cancelled;
  if (IsSelectionMode(mode % kLogPrintModes) &&
      !editRecord_(FormMode::Condition, U("選択条件"), settings.ConditionRecord))
    return RunOutcome::Cancelled;
  UseRunPaper(LayoutUse::Log);
  ActiveChildKeeper keeper(main_.MdiArea());
  PrintLayout own;
  PrintLayout* open = layouts_ ? layouts_->OpenLayout(LayoutUse::Log) : nullptr;
  PrintLayout& layout = open ? *open : own;
  // A file is asked for only when the layout is empty; a cancelled or failed open ends the run
  // with NoLayout.
  if (!layout.HasContent() && !OpenLayoutFile(LayoutUse::Log, layout)) return RunOutcome::NoLayout;
  const LogRunInput input{log, mode, logCfg_->Options(), &settings.ConditionRecord};
  const PrintStation station = PrintStationOf(settings, main_.GetStation().OwnCall());
  PrintServices services = Services();
  return RunLog(input, layout, station, services);
}

bool PrintCommands::OpenLayoutFile(LayoutUse use, PrintLayout& layout) {
  const bool cards = use == LayoutUse::Card;
  const auto path = files_->Open(cards ? FileRequest{U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ"), 5, U("PRT"), U("*.PRT")}
                                       : FileRequest{U("ﾛｸﾞ印刷ﾚｲｱｳﾄ"), 6, U("PRL"), U("*.PRL")});
  // No path, because the dialog was closed without a file, gives false and leaves the layout
  // untouched.
  if (!path) return false;
  const QtTextMeasurer measurer;
  const DesignContext design{main_.GetStation().OwnCall(), main_.clock().now(), PrnFont{}, &measurer};
  Prompter& prompter = main_.prompter();
  bool loaded = false;
  // loaded becomes true only when LoadLayout returns true inside ReportErrors.
  ReportErrors(prompter, [&] { loaded = LoadLayout(layout, *path, design, prompter); });
  // A log layout takes the rows that fit the printer's page, as its designer would.
  if (loaded && !cards) layout.Relayout(target_->Metrics(), prompter);
  // A file that loads but holds no content still counts as no layout.
  return loaded && layout.HasContent();
}

void PrintCommands::PrinterSetup() {
  QPageSetupDialog dialog(printer_.get(), &main_);
  // Cancelling leaves the printer and paperChosen_ as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  paperChosen_ = true;
  emit PrinterChanged();
}

void PrintCommands::UseRunPaper(LayoutUse use) {
  // Run paper is set only while no page set-up was accepted and there is no default printer; on
  // such a machine a card run gets Postcard and a later log run gets A4.
  if (paperChosen_ || !QPrinterInfo::defaultPrinter().isNull()) return;
  printer_->setPageSize(QPageSize(use == LayoutUse::Card ? QPageSize::Postcard
                                                          : QPageSize::A4));
}

}  // namespace zurozi::ui
