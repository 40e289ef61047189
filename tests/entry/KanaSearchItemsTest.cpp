// The pick list of the place search by one hiragana.
#include "entry/KanaSearchItems.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "common/AtomicFile.h"
#include "common/NullInteraction.h"
#include "support/StarterPlaces.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// Fixture holding a place list with null services and a helper that appends one place at a time.
class KanaSearchItemsTest : public ::testing::Test {
 protected:
  NullProgress progress;
  NullPrompter prompter;
  NullWaitBox wait;
  TJccList list{"", "/nonexistent/ZurozI.JCD", {progress, prompter, wait}};

  // Readings are given in UTF-8 and stored converted to CP932, the form the search compares
  // against. An unpicked place gets kUnpickedRank.
  void Add(const std::string& number, const std::string& reading, std::int32_t rank = kUnpickedRank) {
    auto e = std::make_shared<TJccItem>();
    e->SetNumber(number);
    e->Reading = text::Utf8ToCp932(reading);
    e->LearnRank = rank;
    list.Append(e);
  }
  // Item numbers in the order the search returned them, so whole result lists can be compared.
  static std::vector<std::string> Numbers(const std::vector<TJccPair>& items) {
    std::vector<std::string> out;
    for (const auto& p : items) out.push_back(p.Item->Number);
    return out;
  }
};

// か in call area 1 over the starter list: every place of Tokyo (10) and Kanagawa (11) whose
// reading holds か, as the data file itself gives them, and only places of area 1.
TEST_F(KanaSearchItemsTest, KaInAreaOneOffersTokyoAndKanagawaPlacesReadWithKa) {
  for (auto& e : testing::StarterPlaces(true)) list.Append(e);
  std::set<std::string> expected;
  const std::string csv =
      ReadWholeFile(std::string(std::getenv("ZUROZI_SOURCE_DIR")) + "/data/jcc-jcg.csv");
  // Each CSV line gives the number (first field), the reading (second field) and the prefecture
  // (the number's first two digits). Expected numbers are built straight from the data file,
  // independent of the search code.
  for (std::size_t pos = 0, end; pos < csv.size(); pos = end + 1) {
    end = csv.find('\n', pos);
    if (end == std::string::npos) end = csv.size();
    const std::string line = csv.substr(pos, end - pos);
    const std::size_t comma = line.find(',');
    const std::string number = line.substr(0, comma);
    const std::string reading = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
    const std::string pref = number.substr(0, 2);
    if ((pref == "10" || pref == "11") && reading.find("か") != std::string::npos)
      expected.insert(number);
  }
  // Guards against a data file so small that an empty or near-empty result would pass.
  ASSERT_GT(expected.size(), 20u);

  const auto items = KanaSearchItems(list, SJ("か"), 1, false, false);
  std::set<std::string> tokyoKanagawa;
  // Call area 1 spans prefecture prefixes 10 to 17, so every returned number must start with one
  // of these.
  const std::set<std::string> areaOne = {"10", "11", "12", "13", "14", "15", "16", "17"};
  for (const auto& p : items) {
    const std::string pref = p.Item->Number.substr(0, 2);
    EXPECT_EQ(areaOne.count(pref), 1u) << p.Item->Number;
    EXPECT_NE(text::Cp932ToUtf8(p.Item->Reading).find("か"), std::string::npos);
    if (pref == "10" || pref == "11") tokyoKanagawa.insert(p.Item->Number);
  }
  EXPECT_EQ(tokyoKanagawa, expected);
  EXPECT_EQ(tokyoKanagawa.count("100111"), 0u);  // おおたく
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].Item->Number, "11");  // かながわけん: prefectures come first
  // The result is ordered by SortKey, compared as strings.
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].SortKey, items[i].SortKey);
}

TEST_F(KanaSearchItemsTest, AreaTownOnlyAndLearningOrder) {
  Add("10001B", "かみ");
  Add("10001a", "かわ");
  Add("10001", "かしま");
  Add("1002", "あかし");
  Add("1001", "かまくら");
  Add("0801", "かが");  // area 0
  Add("JA", "か");      // no area

  // Area 1 gives all its readings holding か, with shorter numbers before their longer ones. 0801
  // (area 0) and JA (no area) are left out.
  EXPECT_EQ(Numbers(KanaSearchItems(list, SJ("か"), 1, false, false)),
            (std::vector<std::string>{"1001", "1002", "10001", "10001a", "10001B"}));
  EXPECT_EQ(Numbers(KanaSearchItems(list, SJ("し"), 1, true, false)),
            (std::vector<std::string>{"1002"}));
  // With the fourth argument true, か matches nothing here, while し still finds 1002.
  EXPECT_TRUE(KanaSearchItems(list, SJ("か"), 1, true, false).empty());
  // An area of -1 matches no place.
  EXPECT_TRUE(KanaSearchItems(list, SJ("か"), -1, false, false).empty());
  EXPECT_EQ(Numbers(KanaSearchItems(list, SJ("か"), 0, false, false)),
            (std::vector<std::string>{"0801"}));

  // Learning: picked places first, the most recent (lowest rank) at the top.
  list.LearnPick(*list.FindByNumber("1002"));
  list.LearnPick(*list.FindByNumber("10001"));
  const auto learned = KanaSearchItems(list, SJ("か"), 1, false, true);
  EXPECT_EQ(Numbers(learned),
            (std::vector<std::string>{"10001", "1002", "1001", "10001a", "10001B"}));
  // The picked key begins " 9999998" and the unpicked ones "10000000". As strings these sort the
  // picked places ahead.
  EXPECT_EQ(learned[0].SortKey, " 9999998A100010");
  EXPECT_EQ(learned[2].SortKey, "10000000   1001");
}

}  // namespace
}  // namespace zurozi
