/*
 * Classifies call-sign texts by their leading characters. CallArea and LetterPrefix step through
 * the text with CharLength, one CP932 character at a time, so a double-byte character is passed
 * over as a whole.
 */
#include "entry/CallSign.h"

#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsJapaneseCall(std::string_view call) {
  if (call.size() < 2) return false;
  char first = call[0], second = call[1];
  // Only the first two bytes are tested; the rest of the call can be anything.
  if (first == 'J') return second >= 'A' && second <= 'S';
  if (first == '7' || first == '8') return second >= 'J' && second <= 'N';
  return false;
}

std::optional<int> CallArea(std::string_view input, std::string_view exceptPreFix) {
  std::string text = text::TrimSpaces(input);
  if (text.size() >= 3) {
    if (!IsJapaneseCall(text)) return std::nullopt;
    // The whole trimmed text must occur inside the setting string. Texts of one or two characters
    // skip both of these tests, so "W1" still gives area 1.
    if (exceptPreFix.find(text) != std::string_view::npos) return 1;
  }
  if (text.empty()) return std::nullopt;
  std::string_view rest = text;
  // The leading 7 or 8 is dropped so the area is found after it: "8J1" becomes "J1", which gives
  // 1.
  if (rest.size() > 1 && (rest[0] == '7' || rest[0] == '8')) rest.remove_prefix(1);
  for (std::size_t i = 0; i < rest.size(); i += text::CharLength(rest, i))
    if (IsDigit(rest[i])) return rest[i] - '0';
  return std::nullopt;
}

std::string LetterPrefix(std::string_view text) {
  // The first character is never tested as the stopping digit, so a leading digit stays in the
  // prefix: "3D2AA" gives "3D".
  std::size_t first = text.empty() ? 0 : text::CharLength(text, 0);
  for (std::size_t i = first; i < text.size(); i += text::CharLength(text, i))
    if (IsDigit(text[i])) return std::string(text.substr(0, i));
  return std::string(text);
}

bool ClubStation(std::string_view call) {
  // Length and position are counted in bytes; index 3 is the fourth character.
  return IsJapaneseCall(call) && call.size() == 6 && (call[3] == 'Y' || call[3] == 'Z');
}

}  // namespace zurozi
