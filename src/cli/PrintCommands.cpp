// zurozi-cli print: a card or log run of a layout over a log, written as a PDF.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/BatchLog.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/TLog.h"
#include "printing/CardRun.h"
#include "printing/LayoutFile.h"
#include "printing/LogRun.h"
#include "printing/ui/paint/PdfReportTarget.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

using namespace zurozi::printing;

// Japanese postcards for cards, A4 for log sheets.
constexpr double kCardMm[2] = {100, 148};
constexpr double kSheetMm[2] = {210, 297};

// Fonts and font metrics need a QGuiApplication; without a display it runs offscreen.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "zurozi-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The log's own name without folder and extension: the station's call sign.
std::string StemOf(const std::string& path) {
  std::string name = msg::FileNameOf(path);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// FIRST-LAST, 1-based positions in the log.
std::pair<int, int> ParseRange(const std::string& text) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) throw UsageError("--range must be FIRST-LAST");
  const long first = ParseNumber(text.substr(0, dash), "--range FIRST");
  const long last = ParseNumber(text.substr(dash + 1), "--range LAST");
  if (first < 1 || last < first) throw UsageError("--range needs 1 <= FIRST <= LAST");
  return {static_cast<int>(first), static_cast<int>(last)};
}

class NullWaitBox : public WaitBox {
 public:
  void show(const std::string&) override {}
  void hide() override {}
};

int Print(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto range = TakeOption(args, "range");
  const std::string mode = TakeOption(args, "mode").value_or("normal");
  const bool down = TakeFlag(args, "down");
  const auto stationCall = TakeOption(args, "station");
  ExpectArgs(args, 4);
  const std::string& kind = args[0];
  const std::string &logPath = args[1], &layoutPath = args[2], &outPath = args[3];
  if (kind != "cards" && kind != "log") throw UsageError("the first argument is cards or log");
  if (mode != "normal" && mode != "test") throw UsageError("--mode is normal or test");
  RefuseInputAsOutput(outPath, {logPath, layoutPath});
  EnsureGuiApplication();

  BatchLog batch(logPath);
  TLog& log = batch.log;
  BatchPrompter& prompter = batch.prompter;
  NullProgress& progress = batch.progress;

  const std::string call = text::UpperAscii(stationCall.value_or(StemOf(logPath)));
  const ProfileFile ini(FolderOf(logPath) + "/" + call + ".INI");
  TSettings settings;
  settings.LoadSettings(ini);
  const PrintStation station = PrintStationOf(settings, call);

  SystemClock clock;
  QtTextMeasurer measurer;
  const DesignContext design{call, clock.now(), PrnFont{}, &measurer};
  PrintLayout layout;
  if (!LoadLayout(layout, layoutPath, design, prompter)) return 1;

  const bool cards = kind == "cards";
  const double* paper = cards ? kCardMm : kSheetMm;
  PdfReportTarget target(outPath, paper[0], paper[1]);
  NullWaitBox waitBox;
  PrintServices services{prompter, progress, waitBox, clock, target};
  RunOutcome outcome;
  if (cards) {
    CardRunOptions options;
    if (range) std::tie(options.StartPos, options.EndPos) = ParseRange(*range);
    options.DownOrder = down || ini.ReadBool("Environment", "Downto", false);
    options.PrintZero = ini.ReadBool("Environment", "PrintZero", false);
    TLogItem testRecord = settings.TestPrintRecord;
    testRecord.RecNo = static_cast<std::int32_t>(log.Count()) + 1;
    CardRunInput input{log, mode == "test" ? CardTest : CardNormal, options, nullptr, &testRecord, {}};
    outcome = RunCards(input, layout, station, services);
  } else {
    layout.Relayout(target.Metrics(), prompter);
    LogRunOptions options;
    if (range) std::tie(options.StartPos, options.EndPos) = ParseRange(*range);
    LogRunInput input{log, kLogPrintModes + (mode == "test" ? LogTest : LogNormal), options, nullptr};
    outcome = RunLog(input, layout, station, services);
  }
  if (outcome != RunOutcome::Printed && outcome != RunOutcome::Previewed) {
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
