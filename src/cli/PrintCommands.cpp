// zurozi-cli print: a card or log run of a layout over a log, written as a PDF.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/BatchLog.h"
#include "cli/ProgramFolder.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "common/Messages.h"
#include "common/PathNames.h"
#include "common/ZError.h"
#include "logstore/TLog.h"
#include "printing/CardRun.h"
#include "printing/LayoutFile.h"
#include "printing/LogRun.h"
#include "printing/ui/paint/PdfReportTarget.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "station/Station.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

using namespace zurozi::printing;

// Japanese postcards for cards, A4 for log sheets.
constexpr double kCardMm[2] = {100, 148};
// Width and height in millimetres, handed to the PDF target as one page's size.
constexpr double kSheetMm[2] = {210, 297};

// Fonts and font metrics need a QGuiApplication; without a display it runs offscreen.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  // The platform is chosen when the application is constructed, so this must come first. A value
  // the user has already set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication keeps references to argc and argv, so they and the application are statics
  // that live until the program exits.
  static int argc = 1;
  static char name[] = "zurozi-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// FIRST-LAST, 1-based positions in the log.
std::pair<int, int> ParseRange(const std::string& text) {
  // "3-10" gives {3,10}; "5-3" is refused by the check below; "-3" leaves FIRST empty, which
  // ParseNumber refuses.
  const auto dash = text.find('-');
  if (dash == std::string::npos) throw UsageError("--range must be FIRST-LAST");
  const long first = ParseNumber(text.substr(0, dash), "--range FIRST");
  const long last = ParseNumber(text.substr(dash + 1), "--range LAST");
  if (first < 1 || last < first) throw UsageError("--range needs 1 <= FIRST <= LAST");
  return {static_cast<int>(first), static_cast<int>(last)};
}

int Print(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto range = TakeOption(args, "range");
  const std::string mode = TakeOption(args, "mode").value_or("normal");
  const bool down = TakeFlag(args, "down");
  const auto stationCall = TakeOption(args, "station");
  // Options and the flag are taken first, so exactly the four positional arguments must remain.
  ExpectArgs(args, 4);
  const std::string& kind = args[0];
  const std::string &logPath = args[1], &layoutPath = args[2], &outPath = args[3];
  if (kind != "cards" && kind != "log") throw UsageError("the first argument is cards or log");
  if (mode != "normal" && mode != "test") throw UsageError("--mode is normal or test");
  // This is checked before any PDF is created, so neither the log nor the layout can be replaced
  // by the output.
  RefuseInputAsOutput(outPath, {logPath, layoutPath});
  EnsureGuiApplication();

  // The station of the log: its call sign is the log's own name unless --station names it,
  // and its settings file lies beside the log.
  BatchServices batch;
  Station st(batch.Services(), FolderOf(logPath), ProgramFolder());
  // Without --station, the own call is the upper-cased stem of the log path. It and the log path
  // are set before the log is loaded.
  st.SetOwnCall(text::UpperAscii(stationCall.value_or(StemOf(logPath))));
  st.SetLogPath(logPath);
  batch.LoadLogOf(st);
  st.OpenSettings();
  TLog& log = st.Log();
  const ProfileFile& ini = st.SettingsFile();
  const TSettings& settings = st.Settings();
  BatchPrompter& prompter = batch.prompter;
  NullStoppableProgress progress;
  const PrintStation station = PrintStationOf(settings, st.OwnCall());

  SystemClock clock;
  QtTextMeasurer measurer;
  const DesignContext design{st.OwnCall(), clock.now(), PrnFont{}, &measurer};
  PrintLayout layout;
  if (!LoadLayout(layout, layoutPath, design, prompter)) return 1;

  const bool cards = kind == "cards";
  const double* paper = cards ? kCardMm : kSheetMm;
  PdfReportTarget target(outPath, paper[0], paper[1]);
  PrintServices services{prompter, progress, batch.wait, clock, target};
  RunOutcome outcome;
  if (cards) {
    CardRunOptions options;
    if (range) std::tie(options.StartPos, options.EndPos) = ParseRange(*range);
    // --down forces downward order; otherwise the Downto key in the Environment section of the
    // settings file decides.
    options.DownOrder = down || ini.ReadBool("Environment", "Downto", false);
    options.PrintZero = ini.ReadBool("Environment", "PrintZero", false);
    TLogItem testRecord = settings.TestPrintRecord;
    // The test card's record number is one past the log's end: a log of 120 records gives 121.
    testRecord.RecNo = static_cast<std::int32_t>(log.Count()) + 1;
    CardRunInput input{log, mode == "test" ? CardTest : CardNormal, options, nullptr, &testRecord, {}, {}};
    outcome = RunCards(input, layout, station, services);
  } else {
    // Only the log run is laid out again against the PDF target's metrics before it runs.
    layout.Relayout(target.Metrics(), prompter);
    LogRunOptions options;
    if (range) std::tie(options.StartPos, options.EndPos) = ParseRange(*range);
    LogRunInput input{log, kLogPrintModes + (mode == "test" ? LogTest : LogNormal), options, nullptr};
    outcome = RunLog(input, layout, station, services);
  }
  // Only Printed and Previewed count as success; every other outcome exits with status 1.
  if (outcome != RunOutcome::Printed && outcome != RunOutcome::Previewed) {
    // An extra explanation is printed only when the layout itself has neither items nor columns.
    if (outcome == RunOutcome::NoLayout && layout.Items.empty() && layout.Columns.empty())
      std::fprintf(stderr, "zurozi-cli print: the layout holds nothing to print\n");
    return 1;
  }
  std::printf("pages %d\n", target.PagesWritten());
  return 0;
}

CliCommandRegistration print(
    "print", {"print cards|log LOG LAYOUT OUT.pdf [--range FIRST-LAST] [--mode normal|test] "
              "[--down] [--station CALL]",
              "a card or log print run of a layout over a log, as a PDF", Print});

}  // namespace
}  // namespace zurozi::cli
