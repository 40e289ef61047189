#include "logstore/WildMatch.h"

namespace zurozi {

namespace {
// Empty after removing half-width (20) and full-width (81 40) spaces from both ends: for a
// text made only of spaces the walk from the front decides it.
bool IsBlankText(std::string_view s) {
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

WildPattern::WildPattern(std::string_view pattern) {
  if (IsBlankText(pattern)) return;  // Kind::Never
  const bool leading = pattern.front() == '*';
  const bool trailing = pattern.back() == '*';
  if (!leading && !trailing) {
    kind_ = Kind::Whole;
    core_ = pattern;
    return;
  }
  const std::size_t length = pattern.size();
  for (char c : pattern)
    if (c != '*') core_ += c;
  if (leading && trailing) {
    kind_ = Kind::Contains;
    // "*" alone has no window length; it matches every non-blank text.
    span_ = length >= 2 ? length - 2 : 0;
  } else {
    kind_ = trailing ? Kind::Prefix : Kind::Suffix;
    span_ = length - 1;
  }
}

bool WildPattern::Matches(std::string_view text) const {
  if (kind_ == Kind::Never || IsBlankText(text)) return false;
  switch (kind_) {
    case Kind::Whole:
      return EqualWithQuestion(core_, text);
    case Kind::Prefix:
      return EqualWithQuestion(core_, text.substr(0, span_));
    case Kind::Suffix:
      return EqualWithQuestion(core_, text.size() > span_ ? text.substr(text.size() - span_) : text);
    case Kind::Contains:
      if (core_.size() != span_ || text.size() < span_) return false;
      for (std::size_t start = 0; start + span_ <= text.size(); ++start)
        if (EqualWithQuestion(core_, text.substr(start, span_))) return true;
      return false;
    case Kind::Never:
      break;
  }
  return false;
}

bool WildMatch(std::string_view pattern, std::string_view text) {
  return WildPattern(pattern).Matches(text);
}

}  // namespace zurozi
