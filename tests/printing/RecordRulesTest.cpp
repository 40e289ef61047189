/*
 * Checks the record rules: the call and date sort keys and the band slot a frequency string falls
 * in.
 */
#include <gtest/gtest.h>

#include "printing/RecordRules.h"

namespace zurozi::printing {
namespace {

TEST(CallSortKeyTest, PrefixAreaSuffix) {
  const std::pair<const char*, const char*> cases[] = {
      {"JA1ABC", "J1AABC"}, {"W1AW", "W1  AW"},  {"JA0ABC", "JAAABC"}, {"7K1XYZ", "71KXYZ"},
      {"JH1A", "J1H  A"},   {"JA1", "JA1"},       {"AB", "AB"},         {"KH2/JA1", "K2H/JA1"}};
  // The key moves the area digit after the first letter, turns area 0 into A and pads gaps with
  // spaces, as W1AW gives "W1  AW"; JA1 and AB stay as they are.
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
  EXPECT_EQ(DateSortKey(r), "2024-05-0408:30");
  r.Date = "garbage";
  EXPECT_EQ(DateSortKey(r), "garbage23:30");
}

TEST(BandIndexTest, Slots) {
  const std::pair<const char*, int> cases[] = {
      {"1.9", 0},   {"3.5", 1},     {"7.05", 2},   {"10.1", 3},   {"29.6", 8},  {"54", 9},
      {"145.0", 10}, {"439.9", 11}, {"1200", 12},  {"1295.04", 12}, {"2449", 13}, {"5600", 14},
      {"5759", 14},  {"1230", -1},  {"5620", -1},  {"", -1},      {"abc", -1},  {"-7", -1},
      {" 21 ", 6}};
  // Text outside every band, empty text or text that is not a number gives no slot; blanks around
  // a number are ignored, as " 21 " gives 6.
  for (const auto& [freq, slot] : cases) EXPECT_EQ(BandIndex(freq).value_or(-1), slot) << freq;
}

}  // namespace
}  // namespace zurozi::printing
