// Byte fixtures for the stream tests: hex text to bytes, and a writer into memory.
#pragma once

#include <functional>
#include <string>

#include "logstore/ByteSource.h"
#include "logstore/TWriter.h"

namespace zurozi::testing {

// "02 7F" -> the two bytes.
inline std::string Hex(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 3)
    out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}

// The bytes a writer produces.
inline std::string Written(const std::function<void(TWriter&)>& write) {
  StringSink sink;
  {
    TWriter w(sink);
    write(w);
  }
  return sink.bytes;
}

}  // namespace zurozi::testing
