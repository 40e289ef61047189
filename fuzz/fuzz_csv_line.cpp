// The CSV line reader on arbitrary bytes, split into lines as the import splits a file: it
// may refuse a date, never crash or hang, and what it reads writes back as a line of 35
// fields that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/CsvLine.h"
#include "logstore/TextLineReader.h"
#include "text/CommaText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zurozi;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  TextLineReader reader(source, 64);
  std::string_view line;
  while (reader.Next(line)) {
    TLogItem item;
    ReadCsvLine(line, item);
    try {
      item.Normalize();
    } catch (const EConvertError&) {
      continue;
    }
    std::string out;
    AppendCsvLine(out, item);
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) std::abort();
    const std::string_view written(out.data(), out.size() - 2);
    if (text::SplitCommaText(written).size() < static_cast<std::size_t>(kCsvFieldCount) - 1) std::abort();
    TLogItem again;
    ReadCsvLine(written, again);
    std::string twice;
    AppendCsvLine(twice, again);
    if (twice != out) std::abort();
  }
  return 0;
}
