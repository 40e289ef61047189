// The three searches: what each lists, in which order, with which title, and how the status
// panel and a bad date pattern are handled.
#include <gtest/gtest.h>

#include "ExchangeFixtures.h"
#include "common/ZError.h"
#include "logstore/Search.h"
#include "logstore/SearchHistory.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::Contact;

// Five records go in before each test, and the tests expect them to carry record numbers 1 to 5 in
// this order. Record 3 (JA1ABC, 2024-03-15) is the only deleted one. The status panel is set to
// "idle" first so that each test can check that a search leaves it as it was.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    status.set("idle");
    Add("JA1ABC", "2024-03-12", SJ("東京都"));
    Add("JA1XYZ", "2023-03-12", "");
    Add("JA1ABC", "2024-03-15", SJ("千葉県"), /*deleted=*/true);
    Add("JR2ABC", "2024-04-01", "");
    Add("JA1ABC", "2024-05-01", "");
  }
  // Builds a contact, sets its home and, if asked, ORs in the deleted flag without touching other
  // flags. The log then takes ownership of it.
  void Add(const std::string& call, const std::string& date, const std::string& home,
           bool deleted = false) {
    auto r = Contact(call, date);
    r->HisHome = home;
    if (deleted) r->QslFlags |= QslDeleted;
    log.Append(std::move(r));
  }
  // Lists the record numbers in result order, so that one comparison checks both which records
  // were found and their order.
  static std::vector<int> RecNos(const SearchResult& r) {
    std::vector<int> out;
    for (const TLogItem* item : r.records) out.push_back(item->RecNo);
    return out;
  }

  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  testing::FakeStatusPanel status;
  TLog log{progress, prompter};
};

TEST_F(SearchTest, CallSearchSkipsDeletedAndHandsBackTheLastHome) {
  // The entry is trimmed and upper-cased before it becomes the pattern. JA1ABC is records 1, 3 and
  // 5, but the deleted record 3 is left out.
  SearchResult r = SearchByCall(log, "  ja1abc ", status);
  EXPECT_EQ(r.pattern, "JA1ABC");
  EXPECT_EQ(RecNos(r), (std::vector<int>{1, 5}));
  // The deleted record's home is not taken; the last non-empty one of the results is.
  EXPECT_EQ(r.hisHome, SJ("東京都"));
  // The count is right-aligned in five places, so 2 becomes four blanks and a 2.
  EXPECT_EQ(text::Cp932ToUtf8(r.title), "ｺｰﾙｻｲﾝによる検索の結果 [JA1ABC]  (    2件)");
  // The panel showed the searching text while the search ran, and it is set back to "idle"
  // afterwards.
  EXPECT_EQ(status.history.back(), SJ("検索中..."));
  EXPECT_EQ(status.text(), "idle");
}

TEST_F(SearchTest, CallSearchTurnsKanaTypedByMistakeBackIntoKeys) {
  // ﾁ is the A key and ﾇ the 1 key of the kana keyboard.
  SearchResult r = SearchByCall(log, SJ("JﾁﾇABC"), status);
  EXPECT_EQ(r.pattern, "JA1ABC");
  // The same two records as for the plain entry, 1 and 5.
  EXPECT_EQ(r.records.size(), 2u);
}

TEST_F(SearchTest, CallSearchWithoutResultsHasZeroInTheTitle) {
  // No call in the log begins with 7K. The title keeps the wildcard entry as typed.
  SearchResult r = SearchByCall(log, "7K*", status);
  EXPECT_TRUE(r.records.empty());
  EXPECT_TRUE(r.hisHome.empty());
  EXPECT_EQ(text::Cp932ToUtf8(r.title), "ｺｰﾙｻｲﾝによる検索の結果 [7K*]  (    0件)");
}

TEST_F(SearchTest, DateSearchReadsADateAndIncludesDeletedRecords) {
  struct Case {
    const char* entry;
    const char* pattern;
    std::vector<int> recNos;
  };
  // Each entry is read as a date (zero-padded, dashes added), but wildcards stay as typed. Unlike
  // the call search, the deleted record 3 is listed. "*03-12" matches both 2024-03-12 (record 1)
  // and 2023-03-12 (record 2).
  const Case cases[] = {
      {"20240312", "2024-03-12", {1}},
      {"2024-3-15", "2024-03-15", {3}},       // the deleted record is listed
      {"2024-03*", "2024-03*", {1, 3}},       // a month
      {"*03-12", "*03-12", {1, 2}},           // one day of every year
      {"2024-0?-01", "2024-0?-01", {4, 5}},
  };
  for (const Case& c : cases) {
    SearchResult r = SearchByDate(log, c.entry, status);
    EXPECT_EQ(r.pattern, c.pattern);
    EXPECT_EQ(RecNos(r), c.recNos) << c.entry;
  }
  EXPECT_EQ(text::Cp932ToUtf8(SearchByDate(log, "2024-03*", status).title),
            "交信日による検索の結果 [2024-03*]  (    2件)");
}

// Slashes are not accepted as separators, and month 13 is not a date. Both raise EConvertError,
// and the panel still reads "idle" after the throw.
TEST_F(SearchTest, DateSearchRefusesATextThatIsNotADate) {
  for (const char* entry : {"2024/03/12", "2024-13-01"}) {
    EXPECT_THROW(SearchByDate(log, entry, status), EConvertError) << entry;
    EXPECT_EQ(status.text(), "idle");
  }
}

// Remarks go on records 1, 3 and 4. "*QRP*" finds 1 and 3 but not the lower-case "qrp" of record
// 4, so the match is case-sensitive. The negated search lists exactly the rest: 2, 4 and 5.
TEST_F(SearchTest, TemplateSearchPlainAndNegated) {
  log.Get(0)->Rmks = "QRP";
  log.Get(2)->Rmks = "my QRP rig";  // deleted, but the template search lists it
  log.Get(3)->Rmks = "qrp";
  TLogItem conditions;
  conditions.Rmks = "*QRP*";

  SearchResult plain = SearchByTemplate(log, conditions, false, status);
  EXPECT_EQ(RecNos(plain), (std::vector<int>{1, 3}));
  // A template search has no single pattern, so the title has no bracketed part.
  EXPECT_EQ(text::Cp932ToUtf8(plain.title), "複合条件による検索の結果  (    2件)");
  EXPECT_TRUE(plain.pattern.empty());

  SearchResult negated = SearchByTemplate(log, conditions, true, status);
  EXPECT_EQ(RecNos(negated), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(text::Cp932ToUtf8(negated.title), "複合条件による検索の結果  (    3件)");
  EXPECT_EQ(status.text(), "idle");
}

// 100000 new JA1ABC records plus records 1 and 5 make 100002. That needs six digits, and the field
// widens instead of cutting it.
TEST_F(SearchTest, TitleCountTakesFivePlacesAndGrowsBeyond) {
  for (int i = 0; i < 100000; ++i) log.Append(Contact("JA1ABC"));
  SearchResult r = SearchByCall(log, "JA1ABC", status);
  EXPECT_EQ(text::Cp932ToUtf8(r.title), "ｺｰﾙｻｲﾝによる検索の結果 [JA1ABC]  (100002件)");
}

// An entry already in the list moves to the front instead of being added twice. An empty entry
// adds nothing. Once the limit is reached, the oldest entries fall off the end.
TEST(SearchHistory, MostRecentFirstEachOnceAtMostTwenty) {
  std::vector<std::string> history = {"JA1ABC", "JA2XYZ", "JA3AAA"};
  PutOnTopOfHistory(history, "JA3AAA");
  EXPECT_EQ(history, (std::vector<std::string>{"JA3AAA", "JA1ABC", "JA2XYZ"}));

  // The dialog put the raw entry on top; the pattern made of it replaces it.
  history.insert(history.begin(), " ja1abc");
  PutOnTopOfHistory(history, "JA1ABC", " ja1abc");
  EXPECT_EQ(history, (std::vector<std::string>{"JA1ABC", "JA3AAA", "JA2XYZ"}));

  PutOnTopOfHistory(history, "");
  EXPECT_EQ(history.size(), 3u);

  // After 30 new entries the list holds 7K29 down to 7K10, twenty in all, so every earlier entry
  // is gone.
  for (int i = 0; i < 30; ++i) PutOnTopOfHistory(history, "7K" + std::to_string(i));
  ASSERT_EQ(history.size(), kSearchHistoryLimit);
  EXPECT_EQ(history.front(), "7K29");
  EXPECT_EQ(history.back(), "7K10");
}

}  // namespace
}  // namespace zurozi
