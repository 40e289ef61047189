// A deterministic stream of realistic QSO records for benchmarks, demonstrations and tests:
// Japanese and DX calls, names and places in Japanese, memos, a few card images, some UTC
// records and about 5% deleted ones. The same seed gives the same records.
#pragma once

#include <cstdint>
#include <memory>

#include "logstore/TLogItem.h"

namespace zurozi {

class SyntheticLog {
 public:
  explicit SyntheticLog(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  std::unique_ptr<TLogItem> Next();

 private:
  std::uint64_t Random();
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Random() % n); }
  std::uint64_t state_;
  long serial_ = 0;
  long minutes_ = 0;  // minutes since the log's first contact
};

}  // namespace zurozi
