/*
 * Holds the record rules shared by printing: call-sign tests on the first ASCII characters, the
 * call sort key, the JST date-and-time sort key, and the mapping from a frequency text to one of
 * the band slots 0 to 14.
 */
#include "printing/RecordRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "logstore/DateTimeText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::printing {

bool IsJapaneseCall(std::string_view call) {
  if (call.size() < 2) return false;
  const char a = call[0], b = call[1];
  // For example "JA1ABC" and "7K1XYZ" pass, while "JT1AA" fails because T lies outside A to S.
  return (a == 'J' && b >= 'A' && b <= 'S') || ((a == '7' || a == '8') && b >= 'J' && b <= 'N');
}

bool ClubStation(std::string_view call) {
  return IsJapaneseCall(call) && call.size() == 6 && (call[3] == 'Y' || call[3] == 'Z');
}

std::string CallSortKey(std::string_view call) {
  std::string key(call);
  if (call.size() > 2) {
    std::size_t p = 1;  // 0-based index of the second character
    while (p < call.size() && !(call[p] >= '0' && call[p] <= '9')) ++p;
    if (p < call.size() && p + 1 < call.size()) {
      std::string prefix(call.substr(0, p + 1));
      std::string suffix(call.substr(p + 1));
      if (prefix.size() > 2 && prefix[2] >= '0' && prefix[2] <= '9') {
        const char digit = prefix[2];
        prefix.erase(2, 1);
        prefix.insert(1, 1, digit);
      }
      // "W1AW" splits into "W1" and "AW" and becomes "W1  AW"; "JA1ABC" becomes "J1AABC".
      if (prefix.size() < 3) prefix.resize(3, ' ');
      if (suffix.size() < 3) suffix.insert(0, 3 - suffix.size(), ' ');
      key = prefix + suffix;
    }
  }
  // Only the first '0' anywhere in the key changes, so "JA0XYZ" becomes "JAAXYZ", which sorts
  // after the area-9 calls because 'A' follows '9' in ASCII.
  std::size_t zero = key.find('0');
  if (zero != std::string::npos) key[zero] = 'A';
  return key;
}

std::string DateSortKey(const TLogItem& item) {
  std::string date = text::CutBytes(item.Date, 10);
  std::string time = text::CutBytes(item.StaTime, 8);
  if (item.IsUtc()) UtcToJst(date, time);  // a text that cannot be read stays as it is
  return text::CutBytes(date + time, 18);
}

std::optional<int> BandIndex(std::string_view freq) {
  std::string text(text::TrimSpaces(freq));
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* last = text.data() + text.size();
  // from_chars must consume the whole trimmed text, so "7.05 MHz" is rejected. The value is then
  // truncated to whole MHz: "7.05" gives 7 and slot 2.
  auto [end, err] = std::from_chars(text.data(), last, value);
  if (err != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  const float single = static_cast<float>(value);
  const float whole = std::trunc(single);
  if (!(whole >= 0.0f && whole <= 65535.0f)) return std::nullopt;
  const unsigned mhz = static_cast<std::uint16_t>(whole);
  struct Band {
    unsigned lo, hi;
    int slot;
  };
  // The ranges are searched in order and the first match wins. Slots 12 and 14 each cover two
  // ranges, so 1295 gives 12, while 4 and 1230 fall between the ranges and give nothing.
  static constexpr Band kBands[] = {
      {1, 1, 0},       {3, 3, 1},       {7, 7, 2},       {10, 10, 3},     {14, 14, 4},
      {18, 18, 5},     {21, 21, 6},     {24, 24, 7},     {28, 29, 8},     {50, 54, 9},
      {144, 146, 10},  {430, 439, 11},  {1200, 1200, 12}, {1260, 1299, 12}, {2400, 2449, 13},
      {5600, 5600, 14}, {5650, 5759, 14}};
  for (const Band& b : kBands)
    if (mhz >= b.lo && mhz <= b.hi) return b.slot;
  return std::nullopt;
}

}  // namespace zurozi::printing
