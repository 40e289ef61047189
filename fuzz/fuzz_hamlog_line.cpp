// The HAMLOG line reader on arbitrary bytes: it may refuse a date, never crash or hang, and
// what it reads writes back as 200 columns.
#include <cstdlib>

#include "FuzzLines.h"
#include "logstore/HamlogLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zurozi;
  fuzz::ForEachImportedLine(
      data, size,
      [](std::string_view line, TLogItem& item) { ReadHamlogLine(line, item, 2026); },
      [](const TLogItem& item) {
        std::string out;
        AppendHamlogLine(out, item);
        if (out.size() != kHamlogLineWidth + 2) std::abort();
      });
  return 0;
}
