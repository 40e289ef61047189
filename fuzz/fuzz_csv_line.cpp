// The CSV line reader on arbitrary bytes: it may refuse a date, never crash or hang, and
// what it reads writes back as a line of 35 fields that reads back the same.
#include <cstdlib>

#include "FuzzLines.h"
#include "logstore/CsvLine.h"
#include "text/CommaText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zurozi;
  fuzz::ForEachImportedLine(
      data, size, [](std::string_view line, TLogItem& item) { ReadCsvLine(line, item); },
      [](const TLogItem& item) {
        std::string out;
        AppendCsvLine(out, item);
        if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) std::abort();
        const std::string_view written(out.data(), out.size() - 2);
        if (text::SplitCommaText(written).size() + 1 < static_cast<std::size_t>(kCsvFieldCount))
          std::abort();
        TLogItem again;
        ReadCsvLine(written, again);
        std::string twice;
        AppendCsvLine(twice, again);
        if (twice != out) std::abort();
      });
  return 0;
}
