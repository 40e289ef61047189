// The log reader on arbitrary bytes: it may stop and report, never crash, hang or allocate
// without bound. The bytes go through a real file, as the program reads them (in shared
// memory where there is some, since every save syncs its file). What was read is written
// and read back: the reader's record checks never refuse what the writer wrote.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/Interaction.h"
#include "common/NullInteraction.h"
#include "logstore/TLog.h"

namespace {
std::string Folder() { return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp"; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = Folder() + "/zurozi-fuzz-log-" + std::to_string(::getpid()) + ".RVK";
  static const std::string back = path + ".back.RVK";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  zurozi::NullProgress progress;
  zurozi::NullPrompter prompter;
  zurozi::TLog log(progress, prompter);
  log.Load(path, false);
  for (std::size_t i = 0; i < log.Count(); ++i) (void)log.Get(i)->Call.size();

  log.WriteTo("", back, false);
  zurozi::TLog again(progress, prompter);
  again.Load(back, false);
  if (again.DamagedAtLoad() || again.Count() != log.Count()) __builtin_trap();
  for (std::size_t i = 0; i < log.Count(); ++i)
    if (!again.Get(i)->SameData(*log.Get(i))) __builtin_trap();
  return 0;
}
