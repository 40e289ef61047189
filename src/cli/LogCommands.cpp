// zurozi-cli info, dump, copy and gen: the log file as a whole.
#include <cstdio>

#include "cli/BatchLog.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "cli/RecordJson.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "logstore/TReader.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

int Info(const std::vector<std::string>& args) {
  ExpectArgs(args, 1);
  std::uint16_t version = 0;
  {
    FileSource source(args[0]);
    TReader reader(source);
    version = reader.ReadWord();
  }
  BatchLog in(args[0]);
  std::size_t deleted = 0;
  for (std::size_t i = 0; i < in.log.Count(); ++i) deleted += in.log.Get(i)->IsDeleted();
  std::printf("version %u\nrecords %zu\ndeleted %zu\n", version, in.log.Count(), deleted);
  return 0;
}

// Dump and copy also rescue a damaged log: the damage report goes to stderr, the records read
// before the damage are still written, and the exit status 1 tells scripts of the damage.
int Dump(const std::vector<std::string>& args) {
  ExpectArgs(args, 1);
  BatchLog in(args[0], BatchLog::Damage::Accept);
  for (std::size_t i = 0; i < in.log.Count(); ++i)
    std::printf("%s\n", RecordJson(*in.log.Get(i)).c_str());
  return in.damaged ? 1 : 0;
}

int Copy(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const bool force = TakeFlag(args, "force");
  ExpectArgs(args, 2);
  // Never over its own input, under any name: a damaged input holds the only copy of the
  // bytes after the damage.
  const auto lock = ClaimNewFile(args[1], {args[0]}, force, "copy");
  BatchLog in(args[0], BatchLog::Damage::Accept);
  in.log.WriteTo("", args[1], false);  // raises when the copy cannot be written
  return in.damaged ? 1 : 0;
}

int Gen(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  unsigned long seed = 1;
  if (auto s = TakeOption(args, "seed")) seed = static_cast<unsigned long>(ParseNumber(*s, "--seed"));
  const bool force = TakeFlag(args, "force");
  ExpectArgs(args, 2);
  long count = ParseNumber(args[0], "N");
  if (count < 0) throw UsageError("N must not be negative");
  const auto lock = ClaimNewFile(args[1], {}, force, "gen");
  BatchLog out;
  SyntheticLog gen(seed);
  for (long i = 0; i < count; ++i) out.log.Append(gen.Next());
  out.log.WriteTo("", args[1], false);
  return 0;
}

CliCommandRegistration info("info", {"info LOG", "version, record count and deleted count", Info});
CliCommandRegistration dump("dump", {"dump LOG",
                                     "every record as one JSON object a line (damaged: those "
                                     "before the damage, status 1)",
                                     Dump});
CliCommandRegistration copy("copy", {"copy IN OUT [--force]",
                                     "load a log and save it, version 7 (damaged: the records "
                                     "before the damage, status 1); --force replaces OUT",
                                     Copy});
CliCommandRegistration gen("gen", {"gen N OUT [--seed S] [--force]",
                                   "a synthetic log of N records; --force replaces OUT", Gen});

}  // namespace
}  // namespace zurozi::cli
