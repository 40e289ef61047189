#include "places/BandIndex.h"

#include <charconv>
#include <cmath>

#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {

// The whole MHz of a frequency text, as the single-precision conversion gives them.
std::optional<long> WholeMegahertz(std::string_view frequency) {
  std::string s = text::TrimSpaces(frequency);
  std::string_view v = s;
  // One sign is allowed; from_chars takes the minus itself.
  if (!v.empty() && v.front() == '+') {
    v.remove_prefix(1);
    if (!v.empty() && v.front() == '-') return std::nullopt;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) return std::nullopt;
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) return std::nullopt;
  const float whole = std::trunc(single);
  // Only whole MHz that fit an unsigned 16-bit value name a band; others wrap nowhere.
  if (whole < 0 || whole > 65535) return std::nullopt;
  return static_cast<long>(whole);
}

}  // namespace

std::optional<int> BandIndex(std::string_view frequency) {
  auto mhz = WholeMegahertz(frequency);
  if (!mhz) return std::nullopt;
  const long m = *mhz;
  switch (m) {
    case 1: return 0;
    case 3: return 1;
    case 7: return 2;
    case 10: return 3;
    case 14: return 4;
    case 18: return 5;
    case 21: return 6;
    case 24: return 7;
    default: break;
  }
  if (m >= 28 && m <= 29) return 8;
  if (m >= 50 && m <= 54) return 9;
  if (m >= 144 && m <= 146) return 10;
  if (m >= 430 && m <= 439) return 11;
  if (m == 1200 || (m >= 1260 && m <= 1299)) return 12;
  if (m >= 2400 && m <= 2449) return 13;
  if (m == 5600 || (m >= 5650 && m <= 5759)) return 14;
  return std::nullopt;
}

const std::string& BandRowLabel(int slot) {
  static const std::string labels[kTallySlotCount] = {
      " 1.9M", " 3.5M", "   7M", "  10M", "  14M", "  18M", "  21M", "  24M",
      "  28M", "  50M", " 144M", " 430M", "1200M", "2400M", "5600M", "  ALL"};
  return labels[slot >= 0 && slot < kTallySlotCount ? slot : kAllBandsSlot];
}

}  // namespace zurozi
