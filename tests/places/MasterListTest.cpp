// The master place-name list as the build puts it together: one entry per number, award
// order, names with their prefecture, and the starter list made from the data folder.
#include <gtest/gtest.h>

#include <map>

#include "common/AtomicFile.h"
#include "places/MasterList.h"
#include "places/PlaceCategory.h"
#include "places/TJccList.h"
#include "PlaceTestSupport.h"
#include "support/StarterPlaces.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// Place names and readings are held as CP932, so the UTF-8 test text is converted before the entry
// is built.
std::shared_ptr<TJccItem> Utf8Place(const std::string& number, const std::string& name,
                                    const std::string& reading,
                                    std::vector<std::string> prefixes = {}) {
  auto e = Place(number, text::Utf8ToCp932(name), text::Utf8ToCp932(reading));
  e->Prefixes = std::move(prefixes);
  return e;
}

TEST(MasterList, MergesOrdersAndNamesThePlaces) {
  // The input mixes orders and holds two entries numbered "10", plus a "vk" that differs from "VK"
  // only in case. It also has full-width brackets and names with and without their prefecture.
  const std::vector<std::shared_ptr<TJccItem>> given = {
      Utf8Place("VK", "Australia", "", {"VK"}),
      Utf8Place("10", "東京都", ""),                // the reading comes from a later source
      Utf8Place("10002", "西多摩郡", "にしたまぐん"),
      Utf8Place("100112", "世田谷区", "せたがやく"),
      Utf8Place("1002", "八王子市", "はちおうじし"),
      Utf8Place("01006", "虻田（後志）郡", "あぶたぐん"),
      Utf8Place("01001a", "町", "まち"),
      Utf8Place("01001", "北海道石狩郡", "いしかりぐん"),  // already named with its prefecture
      Utf8Place("0102", "旭川市", "あさひかわし"),
      Utf8Place("100101", "千代田区", "ちよだく"),
      Utf8Place("10", "別名", "とうきょうと"),
      Utf8Place("01", "北海道", "ほっかいどう"),
      Utf8Place("9901", "どこか市", "どこかし"),  // no prefecture 99 in the list
      Utf8Place("3D2", "Fiji", "", {"3D2"}),
      Utf8Place("vk", "", "", {"AX", "VK"}),
  };
  // ArrangeMasterList returns new entries. The check of given[3] at the end shows the inputs keep
  // their bare names.
  auto arranged = ArrangeMasterList(given);

  struct Row {
    std::string number, name, reading;
  };
  // Expected order: the prefectures first, then each prefecture's entries. Hokkaido has city 0102
  // and then its guns. Tokyo has wards 100101 and 100112 (city 1001 is absent), then city 1002 and
  // gun 10002. Next comes 9901, whose prefecture is missing, so it gets no prefix. The DX entries
  // come last, in the order given. The two "10" entries merge: the name is taken from the first
  // and the reading from the second.
  const std::vector<Row> expected = {
      {"01", "北海道", "ほっかいどう"},
      {"10", "東京都", "とうきょうと"},
      {"0102", "北海道旭川市", "あさひかわし"},
      {"01001", "北海道石狩郡", "いしかりぐん"},
      {"01001a", "北海道町", "まち"},
      {"01006", "北海道虻田(後志)郡", "あぶたぐん"},
      {"100101", "東京都千代田区", "ちよだく"},
      {"100112", "東京都世田谷区", "せたがやく"},
      {"1002", "東京都八王子市", "はちおうじし"},
      {"10002", "東京都西多摩郡", "にしたまぐん"},
      {"9901", "どこか市", "どこかし"},
      {"VK", "Australia", ""},
      {"3D2", "Fiji", ""},
  };
  ASSERT_EQ(arranged.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].number);
    EXPECT_EQ(arranged[i]->Number, expected[i].number);
    EXPECT_EQ(text::Cp932ToUtf8(arranged[i]->PlaceName), expected[i].name);
    EXPECT_EQ(text::Cp932ToUtf8(arranged[i]->Reading), expected[i].reading);
  }
  // Row 11 is VK. The "vk" entry adds AX after the prefixes already held, without a second VK.
  EXPECT_EQ(arranged[11]->Prefixes, (std::vector<std::string>{"VK", "AX"}));
  // The given entries are left as they were.
  EXPECT_EQ(text::Cp932ToUtf8(given[3]->PlaceName), "世田谷区");
}

TEST(MasterList, BracketsBecomeAsciiWholeCharactersOnly) {
  EXPECT_EQ(text::Cp932ToUtf8(AsciiRoundBrackets(SJ("雨竜(空知）郡"))), "雨竜(空知)郡");
  // The bytes 81 69 of "（" across a double-byte character (8C 81) and an "i" are no bracket.
  const std::string kanjiThenI = "\x8C\x81i";
  // Here 8C 81 is one double-byte character and 69 is a plain "i", so the bytes 81 69 start no
  // character and stay as they are.
  EXPECT_EQ(AsciiRoundBrackets(kanjiThenI), kanjiThenI);
}

// The fixture's master path does not exist, so the list holds only what SetUp appends from
// StarterPlaces(true).
class StarterListTest : public ::testing::Test {
 protected:
  FakeServices fakes;
  TJccList list{SJ("地名ﾘｽﾄ"), "/nonexistent/ZurozI.JCD", fakes.services};
  void SetUp() override {
    for (auto& e : StarterPlaces(true)) list.Append(e);
  }
  std::size_t IndexOf(const std::string& number) {
    EXPECT_NE(list.FindByNumber(number), nullptr) << number;
    // FindByNumber records where it found the entry in LastFoundIndex. IndexOf reads that value,
    // and the EXPECT_NE above makes a missing number fail the test.
    return static_cast<std::size_t>(list.LastFoundIndex);
  }
};

TEST_F(StarterListTest, EveryNumberHasTheCategoryOfItsLengthAndIsFound) {
  // The count of 1393 is the sum of the per-category totals checked below: 48 + 772 + 379 + 194.
  ASSERT_EQ(list.Count(), 1393u);
  // A number's length alone gives its category: 2 digits for a prefecture, 4 for a city, 5 for a
  // gun and 6 for a ward.
  const std::map<std::size_t, int> categoryOfLength = {
      {2, CategoryPrefecture}, {4, CategoryCity}, {5, CategoryGun}, {6, CategoryWard}};
  std::map<int, int> perCategory;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string& number = list.Item(i).Number;
    ASSERT_EQ(categoryOfLength.count(number.size()), 1u) << number;
    EXPECT_EQ(PlaceCategory(number), categoryOfLength.at(number.size())) << number;
    ++perCategory[PlaceCategory(number)];
    // Each number is found at its own index, so no two entries share a number.
    EXPECT_EQ(list.FindByNumber(number), &list.Item(i)) << number;
    EXPECT_EQ(list.LastFoundIndex, static_cast<int>(i));
    EXPECT_FALSE(list.Item(i).Reading.empty()) << number;
    EXPECT_EQ(list.Item(i).PlaceName.find(SJ("（")), std::string::npos) << number;
    EXPECT_EQ(list.Item(i).PlaceName.find(SJ("）")), std::string::npos) << number;
  }
  EXPECT_EQ(perCategory, (std::map<int, int>{{CategoryPrefecture, 48},
                                             {CategoryCity, 772},
                                             {CategoryGun, 379},
                                             {CategoryWard, 194}}));
}

TEST_F(StarterListTest, PlacesCarryTheirPrefectureAndTheirOwnReading) {
  struct Case {
    const char *number, *name, *reading;
  } cases[] = {
      {"100111", "東京都大田区", "おおたく"},
      {"100112", "東京都世田谷区", "せたがやく"},
      {"01001", "北海道阿寒郡", "あかんぐん"},
      {"110106", "神奈川県横浜市保土ケ谷区", "よこはましほどがやく"},
      {"01014", "北海道雨竜(空知)郡", "うりゅうぐん"},
      {"10", "東京都", "とうきょうと"},
      {"48", "小笠原", "おがさわら"},
      {"10007", "東京都小笠原支庁", "おがさわらしちょう"},
  };
  for (const auto& c : cases) {
    const TJccItem* e = list.FindByNumber(c.number);
    ASSERT_NE(e, nullptr) << c.number;
    EXPECT_EQ(text::Cp932ToUtf8(e->PlaceName), c.name);
    EXPECT_EQ(text::Cp932ToUtf8(e->Reading), c.reading);
  }
}

TEST_F(StarterListTest, PrefecturesFirstThenCitiesWithTheirWardsThenGuns) {
  for (std::size_t i = 0; i < 48; ++i)
    EXPECT_EQ(list.Item(i).Number, (i < 9 ? "0" : "") + std::to_string(i + 1));
  EXPECT_EQ(IndexOf("010101"), 48u);  // Sapporo's wards, the city itself not being listed
  // Each pair: the second comes right after the first.
  const std::pair<const char*, const char*> next[] = {
      {"010110", "0102"},   {"1030", "10002"},    {"10007", "110101"},
      {"110118", "1102"},   {"1102", "110301"},   {"01001", "01002"},
  };
  for (const auto& [before, after] : next) EXPECT_EQ(IndexOf(after), IndexOf(before) + 1) << after;
  // These two checks show the grouping across prefectures that the pairs above show within them.
  EXPECT_LT(IndexOf("0102"), IndexOf("01001"));  // a prefecture's cities before its guns
  EXPECT_LT(IndexOf("01081"), IndexOf("0201"));  // its guns before the next one's cities
  EXPECT_EQ(list.Item(list.Count() - 1).Number, "47005");
}

}  // namespace
}  // namespace zurozi
