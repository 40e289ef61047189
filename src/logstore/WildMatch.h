// The wildcard match that every search shares: "*" at the start and/or the end of the
// pattern, "?" for exactly one byte. Byte-wise and case-sensitive; callers upper-case both
// sides where case must not matter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zurozi {

// A pattern taken apart once, so that a search over a long log does the work only once.
class WildPattern {
 public:
  explicit WildPattern(std::string_view pattern);
  bool Matches(std::string_view text) const;

 private:
  enum class Kind { Never, Whole, Prefix, Suffix, Contains };
  Kind kind_ = Kind::Never;
  std::string core_;      // the pattern without its stars
  std::size_t span_ = 0;  // bytes of the text compared: pattern length with stars - 1 or - 2
};

// How the rules work out:
// - a text or a pattern that is empty after TrimSpaces never matches;
// - without a leading or trailing "*" the whole text is compared;
// - "X*" compares X with the first L - 1 bytes of the text, "*X" with the last L - 1 bytes,
//   "*X*" with every window of L - 2 bytes, where L is the pattern's length with its stars
//   (a "*" inside the pattern is dropped but still counted, so such a pattern rarely matches);
// - "*" alone matches every non-blank text;
// - "?" stands for exactly one byte (half of a double-byte character): the compared texts
//   must be of equal length, so a "?" past the end of the text does not match "nothing".
bool WildMatch(std::string_view pattern, std::string_view text);

}  // namespace zurozi
