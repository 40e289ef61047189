// The user-list index reader on arbitrary bytes: a clean error or a whole index, never a
// crash, a hang or a huge allocation, and never half an index kept after an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/NullInteraction.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "places/TUserList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zurozi::NullProgress progress;
  zurozi::NullPrompter prompter;
  zurozi::NullWaitBox wait;
  zurozi::NullStatusPanel status;
  zurozi::NullSoundEvents sounds;
  zurozi::TUserList list("/nonexistent/KOTAN.USR", "", "/nonexistent/ZurozI.LUS",
                         {progress, prompter, wait}, status, sounds);
  list.SourceAge = -1;  // the stamp of a missing text file: "02 FF" opens the index
  zurozi::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    list.ReadIndex(source);
  } catch (const zurozi::ZError&) {
    if (list.ItemCount() != 0) __builtin_trap();
    return 0;
  }
  for (std::size_t i = 0; i < list.ItemCount(); ++i)
    if (list.Entry(i).Offset < 0 || list.Entry(i).Length < 0) __builtin_trap();
  return 0;
}
