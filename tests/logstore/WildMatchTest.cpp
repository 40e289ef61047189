// The wildcard rules every search shares, as a table of pattern, text and outcome.
#include <gtest/gtest.h>

#include "logstore/WildMatch.h"

namespace zurozi {
namespace {

struct WildCase {
  const char* pattern;
  const char* text;
  bool match;
};

class WildMatchTable : public ::testing::TestWithParam<WildCase> {};

TEST_P(WildMatchTable, MatchesAsTheRulesSay) {
  const WildCase& c = GetParam();
  EXPECT_EQ(WildMatch(c.pattern, c.text), c.match) << "'" << c.pattern << "' vs '" << c.text << "'";
  // A pattern taken apart once gives the same answers.
  EXPECT_EQ(WildPattern(c.pattern).Matches(c.text), c.match);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WildMatchTable,
    ::testing::Values(
        // Without stars the whole text is compared, length included.
        WildCase{"JA1ABC", "JA1ABC", true}, WildCase{"JA1ABC", "JA1AB", false},
        WildCase{"JA1AB", "JA1ABC", false}, WildCase{"ja1abc", "JA1ABC", false},
        // Prefix: two letters, a digit and a trailing star.
        WildCase{"JA1*", "JA1ABC", true}, WildCase{"JA1*", "JA1", true},
        WildCase{"JA1*", "JA2ABC", false}, WildCase{"JA1*", "JA", false},
        // Suffix: a leading star and three letters.
        WildCase{"*ABC", "JA1ABC", true}, WildCase{"*ABC", "ABC", true},
        WildCase{"*ABC", "JA1ABD", false}, WildCase{"*ABC", "BC", false},
        // Substring: star, digit, letter, star.
        WildCase{"*1A*", "JA1ABC", true}, WildCase{"*1A*", "7K1AAA", true},
        WildCase{"*1A*", "1A", true}, WildCase{"*1A*", "JA2ABC", false},
        WildCase{"*1A*", "1", false},
        // "?" stands for exactly one byte there and nothing else.
        WildCase{"JA?ABC", "JA1ABC", true}, WildCase{"JA?ABC", "JA9ABC", true},
        WildCase{"JA?ABC", "JA1ABD", false}, WildCase{"JA?ABC", "JAABC", false},
        WildCase{"JA1?*", "JA1", false}, WildCase{"JA1?*", "JA1A", true},
        WildCase{"*?BC", "ABC", true}, WildCase{"*?BC", "BC", false},
        // "?" takes one byte, half of a double-byte character (\x93\xfa = 日).
        WildCase{"?\xfa", "\x93\xfa", true}, WildCase{"?", "\x93\xfa", false},
        WildCase{"??", "\x93\xfa", true},
        // Blank patterns and blank texts never match; "*" alone matches any other text.
        WildCase{"   ", "   ", false}, WildCase{"", "", false}, WildCase{"*", "", false},
        WildCase{"*", "  ", false}, WildCase{"*", "\x81\x40", false}, WildCase{"*", "X", true},
        WildCase{"*", "\x81\x40X", true}, WildCase{"**", "JA1ABC", true},
        WildCase{"JA1*", "\x81\x40", false}, WildCase{"\x81\x40", "\x81\x40", false},
        // The comparison uses the texts as they are, blanks included.
        WildCase{" JA1*", " JA1ABC", true}, WildCase{" JA1*", "JA1ABC", false},
        WildCase{"*QRP*", "QRP", true}, WildCase{"*QRP*", "x QRP y", true},
        // A star inside the pattern is dropped but still counted in the length.
        WildCase{"*A*B*", "xABy", false}, WildCase{"A*B*", "AB", true},
        WildCase{"A*B*", "ABC", false},
        // With no star at either end a star is an ordinary byte.
        WildCase{"JA*1", "JA*1", true}, WildCase{"JA*1", "JA1", false},
        // Date patterns: a month, and one day of every year.
        WildCase{"2024-03*", "2024-03-12", true}, WildCase{"2024-03*", "2024-04-12", false},
        WildCase{"*03-12", "1999-03-12", true}, WildCase{"*03-12", "1999-03-13", false}));

}  // namespace
}  // namespace zurozi
