/*
 * Tests the nine-hour JST/UTC shift of date and time texts across day, month, leap-day and year
 * boundaries, and the conversion between civil dates and day numbers.
 */
#include <gtest/gtest.h>

#include "logstore/DateTimeText.h"

namespace zurozi {
namespace {

TEST(DateTimeText, JstAndUtcShiftAcrossDaysMonthsAndYears) {
  struct Case {
    const char *date, *time;
    bool toUtc;
    const char *wantDate, *wantTime;
  };
  // Nine hours back, 2024-03-01 05:00 lands on the leap day 2024-02-29 20:00. The last case takes
  // an undashed date and gets it back with dashes.
  const Case cases[] = {
      {"2024-01-01", "08:59", true, "2023-12-31", "23:59"},
      {"2024-03-01", "05:00", true, "2024-02-29", "20:00"},
      {"2023-12-31", "15:00", false, "2024-01-01", "00:00"},
      {"20240105", "12:00", false, "2024-01-05", "21:00"},
  };
  for (const auto& c : cases) {
    std::string d = c.date, t = c.time;
    EXPECT_TRUE(c.toUtc ? JstToUtc(d, t) : UtcToJst(d, t));
    EXPECT_EQ(d, c.wantDate);
    EXPECT_EQ(t, c.wantTime);
  }
  // Unreadable dates or times leave both unchanged.
  for (auto [date, time] : {std::pair{"2024-13-01", "10:00"}, std::pair{"2024-01-01", "1000"},
                            std::pair{"", "10:00"}, std::pair{"2024-01-01", "25:00"}}) {
    std::string d = date, t = time;
    EXPECT_FALSE(UtcToJst(d, t));
    EXPECT_EQ(d, date);
    EXPECT_EQ(t, time);
  }
}

TEST(DateTimeText, DayNumbersRoundTrip) {
  EXPECT_EQ(DaysFromCivil(1, 1, 1), 0);
  // Each day number goes to a date and back unchanged; day 0 is 0001-01-01.
  for (long day : {0L, 59L, 365L, 693595L, 738890L, 3652058L}) {
    int y, m, d;
    CivilFromDays(day, y, m, d);
    EXPECT_EQ(DaysFromCivil(y, m, d), day);
  }
  // 2000 is a leap year, so 28 February to 1 March is two days.
  EXPECT_EQ(DaysFromCivil(2000, 3, 1) - DaysFromCivil(2000, 2, 28), 2);
}

}  // namespace
}  // namespace zurozi
