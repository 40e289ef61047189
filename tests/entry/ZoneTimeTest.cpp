/*
 * Tests the zone helpers that turn a QSO's date and start/end times between JST and UTC. They set
 * the time from a clock's local reading according to the zone mark, decide from the old and new
 * marks whether a conversion is due, toggle the mark, and shift the date and time strings by the
 * nine-hour gap. In the shown cases "U" and "Z" act as UTC, and "J" or an empty mark as JST.
 */
#include "entry/ZoneTime.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace zurozi {
namespace {

// Local 05:07 on 2001-01-01 minus nine hours crosses midnight into 2000-12-31 20:07 for a UTC
// mark.
TEST(ZoneTime, NowInJstOrUtc) {
  testing::FakeClock clock;
  clock.local = {2001, 1, 1, 5, 7, 30};
  std::string date = "x", start = "x", end = "x";
  SetNowToStart(clock, "J", date, start);
  EXPECT_EQ(date + " " + start, "2001-01-01 05:07");
  SetNowToStart(clock, "U", date, start);
  EXPECT_EQ(date + " " + start, "2000-12-31 20:07");
  // Only the end time is written, so the date from the previous call stays.
  SetNowToEnd(clock, "Z", end);
  EXPECT_EQ(end, "20:07");
  EXPECT_EQ(date, "2000-12-31");  // the end time alone
}

// 05:00 JST on 2000-01-01 minus nine hours is 20:00 on 1999-12-31, crossing the year. Toggling
// back adds the nine hours and restores the original strings.
TEST(ZoneTime, SwitchingTheMarkConvertsBothTimes) {
  std::string date = "2000-01-01", start = "05:00", end = "05:30";
  std::string mark = "J";
  std::string next = ToggledJstUtc(mark);
  EXPECT_EQ(next, "U");
  EXPECT_EQ(SwitchJstUtc(mark, next, date, start, end), ZoneConversion::ToUtc);
  EXPECT_EQ(date + " " + start + " " + end, "1999-12-31 20:00 20:30");
  mark = next;
  next = ToggledJstUtc(mark);
  EXPECT_EQ(next, "J");
  EXPECT_EQ(SwitchJstUtc(mark, next, date, start, end), ZoneConversion::ToJst);
  EXPECT_EQ(date + " " + start + " " + end, "2000-01-01 05:00 05:30");
}

// A conversion is due only when the mark moves between the JST group and the UTC group. A move
// within a group, such as U to Z or J to "", gives None.
TEST(ZoneTime, WhichChangesConvert) {
  struct Case {
    const char* last;
    const char* now;
    ZoneConversion conversion;
  } cases[] = {
      {"", "U", ZoneConversion::ToUtc},  {"J", "Z", ZoneConversion::ToUtc},
      {"U", "Z", ZoneConversion::None},  {"U", "", ZoneConversion::ToJst},
      {"J", "", ZoneConversion::None},   {"J", "J", ZoneConversion::None},
      {"UZ", "J", ZoneConversion::ToJst},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoneConversionFor(c.last, c.now), c.conversion) << c.last << "->" << c.now;
  EXPECT_EQ(ToggledJstUtc(""), "U");
  EXPECT_EQ(ToggledJstUtc("Z"), "J");
}

TEST(ZoneTime, UnreadablePairIsLeftAlone) {
  // The end time is empty: only the start pair converts; the date follows the start.
  std::string date = "2000-01-01", start = "05:00", end = "";
  SwitchJstUtc("J", "U", date, start, end);
  EXPECT_EQ(date + " " + start + " [" + end + "]", "1999-12-31 20:00 []");
  // The date cannot be read: nothing changes, and nothing is raised.
  std::string badDate = "2000-13-01", s = "05:00", e = "06:00";
  // Month 13 makes the date unreadable, so all three strings are left as they were.
  SwitchJstUtc("J", "U", badDate, s, e);
  EXPECT_EQ(badDate + " " + s + " " + e, "2000-13-01 05:00 06:00");
}

}  // namespace
}  // namespace zurozi
