#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>

#include "text/CommaText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"
#include "text/FileStamp.h"

namespace zurozi::text {
namespace {

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}

// Every double-byte code CP932 defines converts to Unicode and back to itself, except the
// codes CP932 holds twice (NEC row 13 symbols, the NEC-selected IBM extensions), which come
// back as their one preferred code; and every Unicode character CP932 holds converts back.
TEST(Cp932Convert, EveryCodeRoundTrips) {
  int defined = 0, duplicates = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string code = Bytes({lead, trail});
      std::string utf8 = Cp932ToUtf8(code);
      if (utf8 == "\xEF\xBF\xBD") continue;  // not a defined code
      ++defined;
      std::string back = Utf8ToCp932(utf8);
      EXPECT_EQ(Cp932ToUtf8(back), utf8) << std::hex << lead << trail;
      if (back != code) {
        ++duplicates;
        bool knownDouble = (lead == 0x87) || (lead >= 0xED && lead <= 0xEE) || lead >= 0xFA;
        EXPECT_TRUE(knownDouble) << std::hex << lead << " " << trail;
      }
    }
  }
  EXPECT_GT(defined, 7000);
  EXPECT_LT(duplicates, 400);
}

TEST(Cp932Convert, SingleBytesAndHalfWidthKatakana) {
  for (int b = 0x20; b <= 0x7E; ++b) EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(Bytes({b}))), Bytes({b}));
  for (int b = 0xA1; b <= 0xDF; ++b) {
    std::string utf8 = Cp932ToUtf8(Bytes({b}));
    EXPECT_EQ(utf8.size(), 3u) << b;  // U+FF61..U+FF9F
    EXPECT_EQ(Utf8ToCp932(utf8), Bytes({b}));
  }
  EXPECT_EQ(Utf8ToCp932("ｱｲｳ"), Bytes({0xB1, 0xB2, 0xB3}));
  EXPECT_EQ(Utf16ToCp932(Cp932ToUtf16(SJ("日本ﾃﾞｰﾀ"))), SJ("日本ﾃﾞｰﾀ"));
}

TEST(Cp932Convert, UnmappableAndBrokenInputIsMarkedNotDropped) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no CP932 form
  EXPECT_FALSE(FitsCp932("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(FitsCp932("日本語ｶﾅ"));
  EXPECT_EQ(Cp932ToUtf8(Bytes({'a', 0x82})), "a\xEF\xBF\xBD");  // a lead byte cut short
}

// iconv's own answer for one code, asked directly: nothing when it does not convert cleanly.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  std::string out(16, '\0');
  char* src = const_cast<char*>(in.data());
  char* dst = out.data();
  std::size_t srcLeft = in.size(), dstLeft = out.size();
  const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || srcLeft != 0) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

std::string Utf8Of(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (cp & 0x3F));
  return s;
}

// The conversions look codes up in tables made of iconv's answers: every code, in the middle
// of a text, gives exactly what iconv gives, and what iconv refuses is still marked.
TEST(Cp932Convert, LookUpAgreesWithIconvForEveryCode) {
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    const bool isLead = IsLeadByte(static_cast<unsigned char>(lead));
    for (int trail = 0; trail <= (isLead ? 0xFF : 0); ++trail) {
      const std::string code = isLead ? Bytes({lead, trail}) : Bytes({lead});
      const std::string got = Cp932ToUtf8("a" + code + "b");
      if (const auto want = Iconv("UTF-8", "CP932", code))
        EXPECT_EQ(got, "a" + *want + "b") << std::hex << lead << " " << trail;
      else
        EXPECT_NE(got.find("\xEF\xBF\xBD"), std::string::npos) << std::hex << lead << " " << trail;
    }
  }
  for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string utf8 = Utf8Of(cp);
    const auto want = Iconv("CP932", "UTF-8", utf8);
    EXPECT_EQ(Utf8ToCp932("a" + utf8 + "b"), "a" + want.value_or("?") + "b") << std::hex << cp;
    EXPECT_EQ(FitsCp932(utf8), want.has_value()) << std::hex << cp;
  }
  // Malformed UTF-8 (an overlong form, a surrogate, a cut sequence) is marked as before.
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE3\x81"}) {
    EXPECT_EQ(Utf8ToCp932(bad).find_first_not_of('?'), std::string::npos) << bad;
    EXPECT_FALSE(FitsCp932(bad));
  }
}

TEST(Cp932Bytes, CutNeverKeepsHalfACharacter) {
  std::string s = "A" + SJ("日本");  // 1 + 2 + 2 bytes
  EXPECT_EQ(CutBytes(s, 5), s);
  EXPECT_EQ(CutBytes(s, 4), "A" + SJ("日"));
  EXPECT_EQ(CutBytes(s, 2), "A");
  EXPECT_EQ(CutBytes(std::string(300, 'x'), 255).size(), 255u);
  // A katakana run of single bytes is cut anywhere.
  EXPECT_EQ(CutBytes(SJ("ｱｲｳ"), 2), SJ("ｱｲ"));
}

TEST(Cp932Bytes, TrimSpacesRemovesHalfAndFullWidthSpaces) {
  EXPECT_EQ(TrimSpaces(" " + SJ("　") + "JA1ZZZ " + SJ("　")), "JA1ZZZ");
  EXPECT_EQ(TrimSpaces(SJ("　 　")), "");
  EXPECT_EQ(TrimSpaces(" A B "), "A B");
  // 0x40 as the second byte of another character is not a space: "＠" is 81 97, "ｰ" ...
  std::string endsIn40 = Bytes({0x83, 0x40});  // ァ
  EXPECT_EQ(TrimSpaces(endsIn40 + " "), endsIn40);
}

TEST(Cp932Bytes, FindTextStepsOverWholeCharacters) {
  // "ア" is 83 41: a byte search for "A" would find its second byte.
  const std::string s = SJ("ア") + "A" + SJ("東京");
  EXPECT_EQ(FindText(s, "A"), 2u);
  EXPECT_EQ(FindText(SJ("ア"), "A"), std::string::npos);
  EXPECT_TRUE(ContainsText(s, SJ("京")));
  EXPECT_FALSE(ContainsText(s, SJ("大阪")));
  EXPECT_EQ(FindText(s, ""), 0u);
}

TEST(Cp932Bytes, KanaKeyFixTurnsKanaBackIntoKeys) {
  EXPECT_EQ(KanaKeyFix(SJ("ﾁﾇｱ")), "a13");
  EXPECT_EQ(KanaKeyFix(SJ("ﾁｬ1ｺﾞｺﾞ")), "a'1b@b@");
  // Double-byte characters pass whole, even when their second byte looks like kana.
  std::string kanji = SJ("漢ア");
  EXPECT_EQ(KanaKeyFix(kanji), kanji);
  EXPECT_EQ(KanaKeyFix("JA1ZZZ"), "JA1ZZZ");
}

TEST(Cp932Bytes, UpperAsciiLeavesDoubleByteCharactersAlone) {
  std::string s = "ja1" + Bytes({0x83, 0x61});  // second byte 'a'
  EXPECT_EQ(UpperAscii(s), "JA1" + Bytes({0x83, 0x61}));
}

TEST(CommaText, JoinAndSplit) {
  struct Case {
    std::vector<std::string> items;
    std::string text;
  };
  const Case cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"7", "14", "21"}, "7,14,21"},
      {{"a b", "c\"d", "e,f"}, "\"a b\",\"c\"\"d\",\"e,f\""},
      {std::vector<std::string>(15, ""), ",,,,,,,,,,,,,,"},
      {{SJ("日本"), SJ("ﾃｽﾄ")}, SJ("日本") + "," + SJ("ﾃｽﾄ")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinCommaText(c.items), c.text);
    EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
  }
  // Blanks around items and commas are skipped when reading.
  EXPECT_EQ(SplitCommaText("  a , b,c"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FileStamp, PacksLocalTimeAndMissingIsMinusOne) {
  EXPECT_EQ(FileStamp("/nonexistent/file"), -1);
  // 2024-01-05 13:45:30 -> date (44<<9 | 1<<5 | 5), time (13<<11 | 45<<5 | 15)
  EXPECT_EQ(PackDosDateTime(2024, 1, 5, 13, 45, 30),
            static_cast<std::int32_t>(((44u << 9 | 1u << 5 | 5u) << 16) | (13u << 11 | 45u << 5 | 15u)));
  EXPECT_GT(FileStamp("/"), 0);
}

}  // namespace
}  // namespace zurozi::text
