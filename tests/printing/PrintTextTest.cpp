#include <gtest/gtest.h>

#include "printing/PrintText.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using text::Cp932ToUtf8;
using text::Utf8ToCp932;

TEST(ToFullWidthTest, DigitsLettersAndTheSevenSymbols) {
  EXPECT_EQ(Cp932ToUtf8(ToFullWidth("JA1abc/3 *+-.:")), "ＪＡ１ａｂｃ／３　＊＋－．：");
}

TEST(ToFullWidthTest, KeepsOtherSymbolsKanaAndDoubleByteCharacters) {
  // "ソ" is 83 5C: its second byte is a backslash and must not be taken for one.
  const std::string in = "[_{!" + Utf8ToCp932("ｱソ東");
  EXPECT_EQ(ToFullWidth(in), in);
}

TEST(SlashZeroTest, OnlyFullWidthZeros) {
  EXPECT_EQ(Cp932ToUtf8(SlashZero(Utf8ToCp932("ＪＡ０Ａ0０"))), "ＪＡφＡ0φ");
}

TEST(SplitPrintLinesTest, SplitsAtEitherMarker) {
  EXPECT_EQ(SplitPrintLines("TNX^MQSO"), (std::vector<std::string>{"TNX", "QSO"}));
  EXPECT_EQ(SplitPrintLines("A^mB^MC"), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(SplitPrintLines("ABC"), (std::vector<std::string>{"ABC"}));
  EXPECT_EQ(SplitPrintLines("^M"), (std::vector<std::string>{"", ""}));
}

TEST(SplitPrintLinesTest, NeverInsideADoubleByteCharacter) {
  // "ﾞ" is single, but 81 5E ("／") ends in "^"; followed by "M" it is no marker.
  const std::string slashM = Utf8ToCp932("／") + "M";
  EXPECT_EQ(SplitPrintLines(slashM), (std::vector<std::string>{slashM}));
}

}  // namespace
}  // namespace zurozi::printing
