/*
 * Fixed keys for the place searches: the prefecture codes of each call area, a check that a number
 * starts with one of them, the hiragana that start a reading search, the DX keywords, and matching
 * of a hiragana against a reading without splitting a double-byte character.
 */
#include "entry/PlaceSearchKeys.h"

#include <array>

#include "text/CommaText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

const std::string& AreaPrefectureCodes(int area) {
  static const std::array<std::string, 10> codes = {
      "08,09",
      "10,11,12,13,14,15,16,17",
      "18,19,20,21",
      "22,23,24,25,26,27",
      "31,32,33,34,35",
      "36,37,38,39",
      "40,41,42,43,44,45,46,47",
      "02,03,04,05,06,07",
      "01",
      "28,29,30",
  };
  // A static empty string lets a reference be returned for any area outside 0 to 9.
  static const std::string none;
  return area >= 0 && area <= 9 ? codes[static_cast<std::size_t>(area)] : none;
}

bool PlaceInArea(std::string_view number, int area) {
  if (number.size() < 2) return false;
  for (const std::string& code : text::SplitCommaText(AreaPrefectureCodes(area)))
    if (number.substr(0, 2) == code) return true;
  return false;
}

bool IsHiraganaInitial(std::string_view text) {
  const std::string& initials =
      SJ("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
         "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ");
  if (text.size() != 2) return false;
  // Each hiragana takes two bytes in CP932, so only even offsets are compared and a match never
  // straddles two characters.
  for (std::size_t i = 0; i + 1 < initials.size(); i += 2)
    if (initials.compare(i, 2, text) == 0) return true;
  return false;
}

bool IsDxKeyword(std::string_view text) {
  // Only the ASCII form is upper-cased. The full-width and kana forms must match exactly.
  return text::UpperAscii(text) == "DX" || text == SJ("しさ") || text == SJ("ｄｘ") ||
         text == SJ("ＤＸ");
}

bool ReadingMatches(std::string_view reading, std::string_view kana, bool townOnly) {
  // An empty kana matches every reading.
  if (kana.empty()) return true;
  std::size_t from = 0;
  if (townOnly) {
    // The last character: the last two bytes of a reading of full-width kana.
    if (reading.size() < 2) return false;
    from = reading.size() - 2;
    std::size_t pos = 0;
    // Walks character by character to the last two bytes. For example, with a two-byte, a two-byte
    // and then a one-byte character (5 bytes), `from` is 3 and the walk stops at 2, so the match
    // fails.
    while (pos < reading.size() && pos + text::CharLength(reading, pos) <= from)
      pos += text::CharLength(reading, pos);
    if (pos != from) return false;  // the last two bytes are not one character
  }
  return text::FindText(reading, kana, from) != std::string_view::npos;
}

}  // namespace zurozi
