// Arbitrary bytes split into lines as the text imports split a file (a small buffer, so
// that lines also cross the buffer's end), each line read into a fresh record and
// normalised as an import does; lines whose date the import would refuse are passed over.
#pragma once

#include <cstdint>
#include <string>

#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TLogItem.h"
#include "logstore/TextLineReader.h"

namespace zurozi::fuzz {

template <typename ReadLine, typename Check>
void ForEachImportedLine(const std::uint8_t* data, std::size_t size, ReadLine read, Check check) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  TextLineReader reader(source, 64);
  std::string_view line;
  while (reader.Next(line)) {
    TLogItem item;
    read(line, item);
    try {
      item.Normalize();
    } catch (const EConvertError&) {
      continue;
    }
    check(item);
  }
}

}  // namespace zurozi::fuzz
