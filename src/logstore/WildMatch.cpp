#include "logstore/WildMatch.h"

#include <string>

#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
bool IsBlankText(std::string_view s) {
  // Empty after removing half-width and full-width spaces.
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ') {
      ++i;
    } else if (i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 &&
               static_cast<unsigned char>(s[i + 1]) == 0x40) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

// Equal byte for byte, length included, where a "?" of the pattern stands for any one byte.
bool EqualWithQuestion(std::string_view pattern, std::string_view text) {
  if (pattern.size() != text.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != text[i]) return false;
  return true;
}
}  // namespace

bool WildMatch(std::string_view pattern, std::string_view text) {
  if (IsBlankText(text) || IsBlankText(pattern)) return false;
  bool leading = pattern.front() == '*';
  bool trailing = pattern.back() == '*';
  if (!leading && !trailing) return EqualWithQuestion(pattern, text);

  const std::size_t L = pattern.size();
  std::string core;
  core.reserve(L);
  for (char c : pattern)
    if (c != '*') core += c;

  if (leading && trailing) {
    // Windows of L - 2 bytes; a pattern of "*" alone (L = 1) has no such window length, and
    // the old routine then matched every non-blank text.
    if (L < 2) return true;
    std::size_t w = L - 2;
    if (text.size() < w) return false;
    for (std::size_t start = 0; start + w <= text.size(); ++start)
      if (EqualWithQuestion(core, text.substr(start, w))) return true;
    return false;
  }
  std::size_t n = L - 1;
  if (trailing) return EqualWithQuestion(core, text.substr(0, n < text.size() ? n : text.size()));
  return EqualWithQuestion(core, text.size() >= n ? text.substr(text.size() - n) : text);
}

}  // namespace zurozi
