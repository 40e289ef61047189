// The ADX reader on arbitrary bytes (see FuzzAdif.h).
#include "FuzzAdif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zurozi::fuzz::ReadAdifBytes(zurozi::AdifFormat::Adx, data, size);
  return 0;
}
