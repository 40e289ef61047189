// zurozi-cli export and import: the log to and from the exchange formats.
#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include "cli/BatchLog.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "common/Clock.h"
#include "logstore/AdifExport.h"
#include "logstore/AdifImport.h"
#include "logstore/ByteSource.h"
#include "logstore/Export.h"
#include "logstore/TextImport.h"

namespace zurozi::cli {

namespace {

// Loads the log when its file exists; otherwise starts an empty log saved under that path.
void LoadOrStart(BatchLog& batch, const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0)
    batch.Load(path);
  else
    batch.log.SetLogPath(path);
}

ExportFormat ExportFormatOf(const std::string& name) {
  if (name == "csv") return ExportFormat::Csv;
  if (name == "hamlog") return ExportFormat::Hamlog;
  if (name == "old") return ExportFormat::OldLog;
  throw UsageError("--format must be csv, hamlog, old, adif or adx");
}

// "adif" (an ADI file) and "adx"; nothing for the other formats.
std::optional<AdifFormat> AdifFormatOf(const std::string& name) {
  if (name == "adif") return AdifFormat::Adi;
  if (name == "adx") return AdifFormat::Adx;
  return std::nullopt;
}

// "FIRST-LAST", both 1-based record numbers.
void ParseRange(const std::string& text, int& first, int& last) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) throw UsageError("--range must be FIRST-LAST");
  first = static_cast<int>(ParseNumber(text.substr(0, dash), "FIRST"));
  last = static_cast<int>(ParseNumber(text.substr(dash + 1), "LAST"));
  if (first < 1 || last < first) throw UsageError("--range needs 1 <= FIRST <= LAST");
}

int Export(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto format = TakeOption(args, "format");
  const auto range = TakeOption(args, "range");
  const bool force = TakeFlag(args, "force");
  if (!format) throw UsageError("--format is needed");
  const std::optional<AdifFormat> adif = AdifFormatOf(*format);
  const std::optional<ExportFormat> text =
      adif ? std::nullopt : std::optional<ExportFormat>(ExportFormatOf(*format));
  ExpectArgs(args, 2);
  const auto lock = ClaimNewFile(args[1], {args[0]}, force, "export");
  BatchLog batch(args[0]);
  TLog& log = batch.log;
  int first = 1, last = static_cast<int>(log.Count());
  if (range) ParseRange(*range, first, last);
  if (text) return ExportLogRange(log, args[1], *text, first, last) ? 0 : 1;
  SystemClock clock;
  const AdifExportResult result = ExportLogRangeAdif(log, args[1], *adif, first, last, clock);
  if (!result.fileWritten) return 1;
  std::printf("written %zu\n", result.tally.written);
  return 0;
}

int Import(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto format = TakeOption(args, "format");
  const std::optional<AdifFormat> adif = format ? AdifFormatOf(*format) : std::nullopt;
  if (!format || (!adif && *format != "csv" && *format != "hamlog" && *format != "log"))
    throw UsageError("--format must be csv, hamlog, log, adif or adx");
  ExpectArgs(args, 2);
  RefuseInputAsOutput(args[0], {args[1]});
  const auto lock = LockForWriting(args[0], "import");
  BatchLog batch;
  LoadOrStart(batch, args[0]);
  TLog& log = batch.log;
  const std::size_t before = log.Count();
  bool complete = true;
  if (adif) {
    const AdifImportReport report = ImportAdifFile(log, args[1], *adif);
    // Repeats already in the log are expected (an import run twice); unreadable records and
    // a stop are not.
    complete = report.complete && report.skipped == 0;
    std::printf("duplicates %zu\nskipped %zu\n", report.duplicates, report.skipped);
  } else if (*format == "log") {
    { FileSource probe(args[1]); }  // a file that cannot be opened is an error, not nothing
    log.AppendFile(args[1]);
    complete = batch.prompter.warnings == 0;  // a newer version or damage was reported
  } else {
    SystemClock clock;
    complete = ImportTextFile(log, args[1], *format == "csv" ? TextFormat::Csv : TextFormat::Hamlog,
                              clock)
                   .complete;
  }
  // What was added before a stop stays, as in the program: the log is saved then. An
  // import that stopped before adding anything (a file refused or not found) writes
  // nothing, so it never starts a new log empty.
  const std::size_t added = log.Count() - before;
  if ((complete || added > 0) && !log.Save(false)) return 1;
  std::printf("added %zu\nrecords %zu\n", added, log.Count());
  return complete ? 0 : 1;
}

CliCommandRegistration exportCommand(
    "export", {"export LOG OUT --format csv|hamlog|old|adif|adx [--range FIRST-LAST] [--force]",
               "write records of the log as CSV, HAMLOG text, an old-version log or ADIF "
               "(ADI or ADX); --force replaces OUT",
               Export});
CliCommandRegistration importCommand(
    "import", {"import LOG IN --format csv|hamlog|log|adif|adx",
               "append the records of a CSV, HAMLOG, log or ADIF (ADI or ADX) file and save the "
               "log",
               Import});

}  // namespace
}  // namespace zurozi::cli
