/*
 * Cleans up and shows a record's texts: dates and times typed in loose forms are brought to fixed
 * forms, and call, zone and QSL fields are turned into their display texts.
 */
#include "logstore/RecordText.h"

#include <cstdio>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/DateTimeText.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

bool IsUtcText(std::string_view jstUtc) {
  return jstUtc == "U" || jstUtc == "Z" || jstUtc == "UZ";
}

std::string NormalizeDate(std::string_view input) {
  std::string text = text::TrimSpaces(input.substr(0, 10));
  if (text.empty()) return text;
  std::string_view y, m, d;
  std::string_view t = text;
  // Eight bytes with no dash read as yyyymmdd, so "20240305" gives 2024, 3, 5; otherwise dashes
  // split "2024-3-5" into year, month and day.
  if (t.size() == 8 && t.find('-') == std::string_view::npos) {
    y = t.substr(0, 4);
    m = t.substr(4, 2);
    d = t.substr(6, 2);
  } else {
    auto first = t.find('-');
    if (first == std::string_view::npos) {
      y = t;
    } else {
      y = t.substr(0, first);
      auto second = t.find('-', first + 1);
      if (second == std::string_view::npos) {
        m = t.substr(first + 1);
      } else {
        m = t.substr(first + 1, second - first - 1);
        d = t.substr(second + 1);
      }
    }
  }
  int year = ParseDecimal(y), month = ParseDecimal(m), day = ParseDecimal(d);
  if (!IsValidDate(year, month, day)) throw EConvertError(msg::NotADate(text));
  return FormatDate(year, month, day);
}

std::string NormalizeTime(std::string_view input) {
  std::string text = text::TrimSpaces(input.substr(0, 8));
  if (text.empty()) return text;
  // With no colon, one is put before the last two characters: "930" becomes "9:30", which is then
  // padded to "09:30".
  if (text.find(':') == std::string::npos) {
    // Before the last two characters, counted whole, so that a stray double-byte character
    // in the field is never split in two.
    std::size_t last = 0, beforeLast = 0;
    for (std::size_t i = 0; i < text.size(); i += text::CharLength(text, i)) {
      beforeLast = last;
      last = i;
    }
    text.insert(text.size() >= 2 ? beforeLast : 0, ":");
  }
  if (text.size() == 4) text.insert(0, "0");
  return text;
}

std::string FormatCallArea(std::string_view prefix, std::string_view call, std::string_view area) {
  if (!prefix.empty()) return std::string(prefix) + "/" + std::string(call);
  if (!area.empty()) {
    std::string out(call);
    // The call is padded to 7 and the area to 4: "JA1ABC" with area "2" gives "JA1ABC /2   ".
    if (out.size() < 7) out.append(7 - out.size(), ' ');
    out += '/';
    out += area;
    if (area.size() < 4) out.append(4 - area.size(), ' ');
    return out;
  }
  return std::string(call);
}

std::string ZoneName(std::string_view jstUtc) { return IsUtcText(jstUtc) ? "UTC" : "JST"; }

char QslRouteLetter(std::uint16_t route, std::uint16_t flags) {
  // The 0x0004 bit wins over the route, so an excluded record shows P whatever its route.
  if (flags & 0x0004) return 'P';
  static const char letters[] = {'J', 'D', 'M', 'N'};
  return route < 4 ? letters[route] : ' ';
}

std::string QslMarks(std::uint16_t flags) {
  std::string out(3, ' ');
  // Bit 0 goes to the first place and bit 2 to the third, so flags 5 give "* *".
  for (int bit = 0; bit < 3; ++bit)
    if (flags & (1u << bit)) out[bit] = '*';
  return out;
}

}  // namespace zurozi
