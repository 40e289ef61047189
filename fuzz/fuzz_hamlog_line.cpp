// The HAMLOG line reader on arbitrary bytes, split into lines as the import splits a file:
// it may refuse a date, never crash or hang, and what it reads writes back as 200 columns.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/HamlogLine.h"
#include "logstore/TextLineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zurozi;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  TextLineReader reader(source, 64);
  std::string_view line;
  while (reader.Next(line)) {
    TLogItem item;
    ReadHamlogLine(line, item, 2026);
    try {
      item.Normalize();
    } catch (const EConvertError&) {
      continue;
    }
    std::string out;
    AppendHamlogLine(out, item);
    if (out.size() != kHamlogLineWidth + 2) std::abort();
  }
  return 0;
}
