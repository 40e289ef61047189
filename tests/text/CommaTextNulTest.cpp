// A NUL byte in a comma text (a damaged settings line, a CSV line with a stray zero byte)
// ends the text instead of stopping the reader in place.
#include <gtest/gtest.h>

#include "text/CommaText.h"

using zurozi::text::SplitCommaText;

TEST(CommaTextNul, NulEndsTheText) {
  using namespace std::string_literals;
  EXPECT_EQ(SplitCommaText("a,b\0c,d"s), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitCommaText("\"a\0b\",c"s), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(SplitCommaText("\0abc"s).empty());
}
