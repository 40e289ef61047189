// zurozi-cli search and sort.
#include <cstdio>

#include "cli/BatchLog.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "cli/RecordJson.h"
#include "common/NullInteraction.h"
#include "logstore/Search.h"
#include "logstore/Sort.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

int Search(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto call = TakeOption(args, "call");
  const auto date = TakeOption(args, "date");
  // Exactly one of the two options is required: !call == !date is true when both or neither were
  // given.
  if (!call == !date) throw UsageError("give one of --call and --date");
  ExpectArgs(args, 1);
  // Patterns on the command line are UTF-8; the log's texts are CP932.
  const std::string pattern = call ? TextArgument(*call, "--call") : TextArgument(*date, "--date");
  BatchLog batch(args[0]);
  const TLog& log = batch.log;
  NullStatusPanel status;
  const SearchResult result =
      call ? SearchByCall(log, pattern, status) : SearchByDate(log, pattern, status);
  // Only the title is converted from CP932 here; each record line is whatever RecordJson builds.
  std::printf("%s\n", text::Cp932ToUtf8(result.title).c_str());
  // Writes one JSON line per record found, in the order the result lists them.
  for (const TLogItem* item : result.records) std::printf("%s\n", RecordJson(*item).c_str());
  return 0;
}

int Sort(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const auto by = TakeOption(args, "by");
  // A missing --by, or anything but the exact lowercase words call or date, is a usage error.
  if (!by || (*by != "call" && *by != "date")) throw UsageError("--by must be call or date");
  ExpectArgs(args, 1);
  // The lock is taken before the log is loaded. As a local, it is held until after Save has
  // returned.
  const auto lock = LockForWriting(args[0], "sort");
  BatchLog batch(args[0]);
  SortLog(batch.log, *by == "call" ? SortOrder::ByCall : SortOrder::ByDate, batch.progress);
  // Exit status 1 when Save reports failure, 0 otherwise.
  return batch.log.Save(false) ? 0 : 1;
}

CliCommandRegistration searchCommand(
    "search", {"search LOG --call PATTERN | --date PATTERN",
               "the result title, then the records found as in dump", Search});
CliCommandRegistration sortCommand(
    "sort", {"sort LOG --by call|date", "sort the log (deleted records dropped) and save it", Sort});

}  // namespace
}  // namespace zurozi::cli
