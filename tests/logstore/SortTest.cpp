// The sort keys and the two sorts: order, the reversal of equal keys, deleted records, and
// the progress box.
#include <gtest/gtest.h>

#include "ExchangeFixtures.h"
#include "logstore/Sort.h"
#include "logstore/SortKeys.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::CallsOf;
using testing::Contact;

TEST(CallSortKey, RearrangesThePrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"JA1ABC", "J1AABC"},  // letter, letter, digit becomes letter, digit, letter
      {"JH1ABC", "J1HABC"}, {"7K1ABC", "71KABC"}, {"JA0ABC", "JAAABC"},  // area 0 after 9
      {"W1AW", "W1  AW"},    {"JA1A", "J1A  A"},  {"VK2ABCDE", "V2KABCDE"},
      {"JA1", "JA1"},        // nothing after the digit: the call itself
      {"JA", "JA"},          {"", ""},            {"ABCDEF", "ABCDEF"},
      {"J10ABC", "J1 AABC"},  // the first 0 of the key, here the suffix's, becomes A
      {"A01", "AA   1"},
  };
  for (const auto& [call, key] : cases) EXPECT_EQ(CallSortKey(call), key) << call;
}

TEST(DateSortKey, JstDateAndTimeAtMostEighteenBytes) {
  TLogItem r;
  r.Date = "2024-03-12";
  r.StaTime = "20:30";
  EXPECT_EQ(DateSortKey(r), "2024-03-1220:30");
  r.JstUtc = "Z";  // UTC: nine hours later in JST, the next day here
  EXPECT_EQ(DateSortKey(r), "2024-03-1305:30");
  r.StaTime = "xx";  // unreadable: kept as it is
  EXPECT_EQ(DateSortKey(r), "2024-03-12xx");
  r.JstUtc = "J";
  r.Date = "2024-03-12EXTRA";
  r.StaTime = "20:30:15:99";
  EXPECT_EQ(DateSortKey(r), "2024-03-1220:30:15");
  r.Date.clear();
  r.StaTime.clear();
  EXPECT_EQ(DateSortKey(r), " ");
}

class SortLogTest : public ::testing::Test {
 protected:
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  TLog log{progress, prompter};
};

TEST_F(SortLogTest, ByCallPutsAreaZeroAfterAreaNineAndIgnoresCase) {
  for (const char* call : {"JA0AAA", "JR9AAA", "ja1zzz", "JA1AAA", "JA2AAA", "7K1AAA", "W1AW"})
    log.Append(Contact(call));
  log.SetModified(false);
  SortLog(log, SortOrder::ByCall, progress);
  EXPECT_EQ(CallsOf(log), "7K1AAA JA1AAA ja1zzz JA2AAA JR9AAA JA0AAA W1AW");
  EXPECT_TRUE(log.Modified());
  for (std::size_t i = 0; i < log.Count(); ++i) EXPECT_EQ(log.Get(i)->RecNo, static_cast<int>(i + 1));
}

TEST_F(SortLogTest, EqualKeysSwapAtEachSort) {
  log.Append(Contact("A", "2024-01-02", "10:00"));
  log.Append(Contact("B", "2024-01-01", "10:00"));
  log.Append(Contact("C", "2024-01-01", "10:00"));
  log.Append(Contact("D", "2024-01-01", "10:00"));
  SortLog(log, SortOrder::ByDate, progress);
  EXPECT_EQ(CallsOf(log), "D C B A");
  SortLog(log, SortOrder::ByDate, progress);
  EXPECT_EQ(CallsOf(log), "B C D A");

  // The same by call: equal calls reverse their dates.
  log.Clear();
  for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03"})
    log.Append(Contact("JA1ABC", date));
  SortLog(log, SortOrder::ByCall, progress);
  EXPECT_EQ(log.Get(0)->Date, "2024-01-03");
  EXPECT_EQ(log.Get(2)->Date, "2024-01-01");
}

TEST_F(SortLogTest, ByDateComparesUtcRecordsInJst) {
  log.Append(Contact("JST", "2024-03-12", "08:00"));
  auto utc = Contact("UTC", "2024-03-11", "23:30");  // 08:30 JST on the 12th
  utc->JstUtc = "U";
  log.Append(std::move(utc));
  log.Append(Contact("EARLY", "2024-03-12", "07:59"));
  SortLog(log, SortOrder::ByDate, progress);
  EXPECT_EQ(CallsOf(log), "EARLY JST UTC");
  EXPECT_EQ(log.Get(2)->Date, "2024-03-11");  // the record itself is not converted
}

TEST_F(SortLogTest, DropsDeletedRecordsAndNumbersWithoutGaps) {
  for (const char* call : {"JA3C", "JA1A", "JA2B", "JA4D", "JA5E"}) log.Append(Contact(call));
  log.Get(1)->QslFlags |= QslDeleted;
  log.Get(3)->QslFlags |= QslDeleted;
  SortLog(log, SortOrder::ByCall, progress);
  EXPECT_EQ(CallsOf(log), "JA2B JA3C JA5E");
  EXPECT_EQ(log.Get(2)->RecNo, 3);

  EXPECT_EQ(progress.CaptionsUtf8(), (std::vector<std::string>{"ｺｰﾙｻｲﾝによる並び替え(ｲﾝﾃﾞｯｸｽ作成)",
                                                               "ｺｰﾙｻｲﾝによる並び替え(並び替え)"}));
  EXPECT_EQ(progress.starts[0].max, 4);  // every record of the log
  EXPECT_EQ(progress.starts[1].max, 2);  // the records kept
  EXPECT_FALSE(progress.visible);
}

TEST_F(SortLogTest, ProgressMovesInTwentySteps) {
  for (int i = 0; i < 1000; ++i) log.Append(Contact("JA1ABC", "2024-01-01"));
  SortLog(log, SortOrder::ByDate, progress);
  EXPECT_EQ(progress.CaptionsUtf8()[0], "日付・時間による並び替え(ｲﾝﾃﾞｯｸｽ作成)");
  EXPECT_LE(progress.positions.size(), 2u * 21u);
  EXPECT_EQ(progress.positions.back(), 999);
}

TEST_F(SortLogTest, AnEmptyLogStaysEmpty) {
  SortLog(log, SortOrder::ByDate, progress);
  EXPECT_EQ(log.Count(), 0u);
  EXPECT_FALSE(progress.visible);
}

}  // namespace
}  // namespace zurozi
