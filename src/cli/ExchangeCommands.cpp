// zurozi-cli export and import: the log to and from the exchange formats.
#include <sys/stat.h>

#include <cstdio>

#include "cli/BatchLog.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "common/Clock.h"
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
  throw UsageError("--format must be csv, hamlog or old");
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
  const ExportFormat exportFormat = ExportFormatOf(*format);
  ExpectArgs(args, 2);
  RefuseInputAsOutput(args[1], {args[0]});
  RefuseOverwrite(args[1], force);
  const auto lock = LockForWriting(args[1], "export");
  BatchLog batch(args[0]);
  TLog& log = batch.log;
  int first = 1, last = static_cast<int>(log.Count());
  if (range) ParseRange(*range, first, last);
  return ExportLogRange(log, args[1], exportFormat, first, last) ? 0 : 1;
}

int Import(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto format = TakeOption(args, "format");
  if (!format || (*format != "csv" && *format != "hamlog" && *format != "log"))
    throw UsageError("--format must be csv, hamlog or log");
  ExpectArgs(args, 2);
  RefuseInputAsOutput(args[0], {args[1]});
  const auto lock = LockForWriting(args[0], "import");
  BatchLog batch;
  LoadOrStart(batch, args[0]);
  TLog& log = batch.log;
  const std::size_t before = log.Count();
  bool complete = true;
  if (*format == "log") {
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
    "export", {"export LOG OUT --format csv|hamlog|old [--range FIRST-LAST] [--force]",
               "write records of the log as CSV, HAMLOG text or an old-version log; --force "
               "replaces OUT",
               Export});
CliCommandRegistration importCommand(
    "import", {"import LOG IN --format csv|hamlog|log",
               "append the records of a CSV, HAMLOG or log file and save the log", Import});

}  // namespace
}  // namespace zurozi::cli
