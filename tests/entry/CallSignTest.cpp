/*
 * Tests the call-sign helpers and the place-search keys against tables of inputs and their
 * expected results. CallArea takes a list of excepted prefixes and returns an optional area, which
 * the tables read as -1 when empty. Japanese text reaches the place-search helpers through SJ or
 * text::Utf8ToCp932, so every expectation there is about the converted bytes.
 */
#include "entry/CallSign.h"

#include <gtest/gtest.h>

#include "entry/PlaceSearchKeys.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// The exception list for the table below. These twelve prefixes give area 1 instead of their own
// digit: "7K3" gives 1, while "7J3", which is not in the list, gives 3.
const char kExcept[] = "7K2,7L2,7M2,7N2,7K3,7L3,7M3,7N3,7K4,7L4,7M4,7N4";

TEST(CallSign, CallAreaOfCallsPrefixesAndPortableAreas) {
  struct Case {
    const char* text;
    int area;  // -1: none
  } cases[] = {
      {"JA3", 3}, {"7K3", 1}, {"7N4", 1}, {"7K1", 1}, {"7J3", 3}, {"8J1", 1}, {"JA6", 6},
      {"W1A", -1}, {"KH6", -1}, {"1", 1},  {"3", 3},   {" 0 ", 0}, {"JA", -1}, {"", -1},
      {"7", 7},   {"JR9ABC", 9}, {"7K3ABC", 3},  // only the exact text counts as excepted
  };
  // "JR9ABC" gives 9 and "7K3ABC" gives 3, so a text is mapped to 1 only when it equals a list
  // entry exactly. A bare digit gives that digit, and "W1A", "KH6" and "JA" give none.
  for (const Case& c : cases) {
    auto area = CallArea(c.text, kExcept);
    EXPECT_EQ(area.value_or(-1), c.area) << c.text;
  }
  // With an empty list nothing is excepted, so "7K3" keeps its own digit, 3.
  EXPECT_EQ(CallArea("7K3", "").value_or(-1), 3);
}

TEST(CallSign, JapaneseLetterPrefixAndClubStations) {
  // "JA" alone is accepted while "ja1zzz" and "J" are refused, so these cases turn on the leading
  // characters as typed, uppercase only. "JT", "7O" and "8I" are refused although their neighbours
  // are accepted.
  for (const char* call : {"JA1ZZZ", "JS3CGH", "7K1ABC", "8N3XYZ", "JA"})
    EXPECT_TRUE(IsJapaneseCall(call)) << call;
  for (const char* call : {"JT1AA", "7O1ABC", "8I1AA", "ja1zzz", "J", "W1AW"})
    EXPECT_FALSE(IsJapaneseCall(call)) << call;

  // The letters before the area digit are returned. A leading digit stays part of them ("3D2AA"
  // gives "3D"), and a text with no later digit comes back whole.
  EXPECT_EQ(LetterPrefix("JA1ABC"), "JA");
  EXPECT_EQ(LetterPrefix("KH6XX"), "KH");
  EXPECT_EQ(LetterPrefix("3D2AA"), "3D");
  EXPECT_EQ(LetterPrefix("ABC"), "ABC");
  EXPECT_EQ(LetterPrefix(""), "");

  // Accepted here only for a six-character Japanese call whose letter after the area digit is Y or
  // Z. Each of the false cases breaks one of these conditions.
  EXPECT_TRUE(ClubStation("JA1YAA"));
  EXPECT_TRUE(ClubStation("JH1ZBB"));
  EXPECT_FALSE(ClubStation("JA1YAAA"));  // 7 characters
  EXPECT_FALSE(ClubStation("JA1AYA"));
  EXPECT_FALSE(ClubStation("W1AYAA"));
}

TEST(PlaceSearchKeys, AreaCodesInitialsAndDxKeywords) {
  // Area 1 covers the eight two-digit codes 10 to 17 and area 8 only "01", so the five-digit
  // "01001" lies in area 8. "1" is shorter than any code and lies in no area. Area 10 has no
  // codes.
  EXPECT_EQ(AreaPrefectureCodes(1), "10,11,12,13,14,15,16,17");
  EXPECT_EQ(AreaPrefectureCodes(8), "01");
  EXPECT_EQ(AreaPrefectureCodes(10), "");
  EXPECT_TRUE(PlaceInArea("1001", 1));
  EXPECT_TRUE(PlaceInArea("0801", 0));
  EXPECT_TRUE(PlaceInArea("01001", 8));
  EXPECT_FALSE(PlaceInArea("1001", 2));
  EXPECT_FALSE(PlaceInArea("1", 1));

  // Only a single full-width hiragana character counts: two characters, katakana, the small ぁ,
  // half-width kana, ASCII and the empty text are all refused below.
  EXPECT_TRUE(IsHiraganaInitial(SJ("か")));
  EXPECT_TRUE(IsHiraganaInitial(SJ("ぽ")));
  EXPECT_TRUE(IsHiraganaInitial(SJ("ん")));
  for (const char* utf8 : {"かき", "カ", "ぁ", "ｶ", "a", ""})
    EXPECT_FALSE(IsHiraganaInitial(text::Utf8ToCp932(utf8))) << utf8;

  // "dx" in any ASCII case and "しさ" are keywords, and so is full-width "ｄｘ" or "ＤＸ" in a single
  // case. Mixed full-width "ｄＸ" is refused.
  for (const char* utf8 : {"dx", "DX", "Dx", "しさ", "ｄｘ", "ＤＸ"})
    EXPECT_TRUE(IsDxKeyword(text::Utf8ToCp932(utf8))) << utf8;
  for (const char* utf8 : {"D", "DXX", "ｄＸ", "し"}) EXPECT_FALSE(IsDxKeyword(text::Utf8ToCp932(utf8))) << utf8;
}

TEST(PlaceSearchKeys, ReadingMatchesWholeCharactersOnly) {
  std::string reading = SJ("ちよだく");
  // The third argument asks for a match at the end: "よ" lies inside "ちよだく" but is not last, so it
  // passes with false and fails with true, while the final "く" passes with true.
  EXPECT_TRUE(ReadingMatches(reading, SJ("よ"), false));
  EXPECT_FALSE(ReadingMatches(reading, SJ("よ"), true));
  EXPECT_TRUE(ReadingMatches(reading, SJ("く"), true));
  EXPECT_TRUE(ReadingMatches(SJ("か"), SJ("か"), true));
  // "ア" 83 41 + "ア" 83 41: the bytes 41 83 in the middle are no character.
  std::string katakana = SJ("アア");
  EXPECT_FALSE(ReadingMatches(katakana, katakana.substr(1, 2), false));
}

}  // namespace
}  // namespace zurozi
