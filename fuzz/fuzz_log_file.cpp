// The log reader on arbitrary bytes: it may stop and report, never crash, hang or allocate
// without bound. The bytes go through a real file, as the program reads them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/Interaction.h"
#include "common/NullInteraction.h"
#include "logstore/TLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/zurozi-fuzz-log-" + std::to_string(::getpid()) + ".RVK";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  zurozi::NullProgress progress;
  zurozi::NullPrompter prompter;
  zurozi::TLog log(progress, prompter);
  log.Load(path, false);
  for (std::size_t i = 0; i < log.Count(); ++i) (void)log.Get(i)->Call.size();
  return 0;
}
