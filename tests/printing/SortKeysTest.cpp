/*
 * Checks the call and date sort keys that SortKeys provides, over the same cases as the record
 * rules test.
 */
#include <gtest/gtest.h>

#include "printing/SortKeys.h"

namespace zurozi::printing {
namespace {

TEST(CallSortKeyTest, PrefixAreaSuffix) {
  const std::pair<const char*, const char*> cases[] = {
      {"JA1ABC", "J1AABC"}, {"W1AW", "W1  AW"},  {"JA0ABC", "JAAABC"}, {"7K1XYZ", "71KXYZ"},
      {"JH1A", "J1H  A"},   {"JA1", "JA1"},       {"AB", "AB"},         {"KH2/JA1", "K2H/JA1"}};
  for (const auto& [call, key] : cases) EXPECT_EQ(CallSortKey(call), key) << call;
  // Area 0 sorts after area 9 of the same prefix letters.
  EXPECT_LT(CallSortKey("JA9AAA"), CallSortKey("JA0AAA"));
}

TEST(DateSortKeyTest, UtcRecordsSortInJst) {
  TLogItem r;
  r.Date = "2024-05-03";
  r.StaTime = "23:30";
  EXPECT_EQ(DateSortKey(r), "2024-05-0323:30");
  r.JstUtc = "U";
  // U shifts 23:30 nine hours on, past midnight, so 05-03 becomes 08:30 on 05-04.
  EXPECT_EQ(DateSortKey(r), "2024-05-0408:30");
  r.Date = "garbage";
  // A date that cannot be read takes no shift and is joined as stored.
  EXPECT_EQ(DateSortKey(r), "garbage23:30");
}

}  // namespace
}  // namespace zurozi::printing
