// The place-name file reader on arbitrary bytes: a clean error or a whole list, never a
// crash, a hang or a huge allocation; what it reads writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/NullInteraction.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "places/PlaceFile.h"
#include "places/TJccList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zurozi::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  zurozi::PlaceFileContent content;
  try {
    content = zurozi::ReadPlaceFile(source);
  } catch (const zurozi::ZError&) {
    return 0;
  }
  zurozi::NullProgress progress;
  zurozi::NullPrompter prompter;
  zurozi::NullWaitBox wait;
  zurozi::TJccList list("", "/nonexistent", {progress, prompter, wait});
  list.NextLearnRank = content.NextLearnRank;
  for (auto& e : content.Entries) list.Append(e);
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list.FindByNumber(list.Item(i).Key) == nullptr) __builtin_trap();
  zurozi::StringSink sink;
  zurozi::WritePlaceFile(sink, content.MasterStamp, list);
  zurozi::MemorySource again(sink.bytes);
  if (zurozi::ReadPlaceFile(again).Entries.size() != content.Entries.size()) __builtin_trap();
  return 0;
}
