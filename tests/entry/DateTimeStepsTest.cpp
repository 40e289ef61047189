/*
 * Tests stepping dates by days and times by seconds on text, and the completion of a frequency
 * typed up to its dot. Each step returns a new string in a fixed format, and text that cannot be
 * read raises EConvertError.
 */
#include "entry/DateTimeSteps.h"

#include <gtest/gtest.h>

#include "common/ZError.h"
#include "entry/FrequencyCompletion.h"

namespace zurozi {
namespace {

TEST(DateTimeSteps, StepDateAcrossMonthsYearsAndLeapDays) {
  struct Case {
    const char* date;
    int days;
    const char* expected;
  } cases[] = {
      {"2000-01-01", -1, "1999-12-31"}, {"1999-12-31", 1, "2000-01-01"},
      {"20000228", 1, "2000-02-29"},    {"2100-02-28", 1, "2100-03-01"},
      {"2024-3-1", -1, "2024-02-29"},
  };
  // Input may be "20000228" or "2024-3-1", but the result is always YYYY-MM-DD. 2000 is a leap
  // year and 2100 is not, so one day after 02-28 gives 02-29 in 2000 and 03-01 in 2100.
  for (const Case& c : cases) EXPECT_EQ(StepDate(c.date, c.days), c.expected) << c.date;
  for (const char* bad : {"", "2000-02-30", "abc", "0001-01-01"})
    EXPECT_THROW(StepDate(bad, -1), EConvertError) << bad;
  // Stepping past 9999-12-31 throws just as unreadable text does.
  EXPECT_THROW(StepDate("9999-12-31", 1), EConvertError);
}

TEST(DateTimeSteps, StepTimeWrapsAroundMidnight) {
  struct Case {
    const char* time;
    int seconds;
    const char* expected;
  } cases[] = {
      {"23:59", 60, "00:00"}, {"00:00", -60, "23:59"}, {"12:30", 60, "12:31"},
      {"9:05", -60, "09:04"}, {"235930", 60, "00:00"}, {" 10:00 ", 60, "10:01"},
  };
  // Steps are in seconds, so 60 is one minute. Spaces around the text and a one-digit hour are
  // accepted, and the result is always HH:MM: "235930" plus 60 wraps to "00:00".
  for (const Case& c : cases) EXPECT_EQ(StepTime(c.time, c.seconds), c.expected) << c.time;
  // "1230" and "12:30:15" are refused although "235930" is taken, so only a colon form with
  // minutes or six bare digits is read.
  for (const char* bad : {"", "24:00", "12:60", "1230", "12:30:15", "ab:cd", "123"})
    EXPECT_THROW(StepTime(bad, 60), EConvertError) << bad;
}

TEST(FrequencyCompletion, AsksOnlyForShortTextsEndingInADot) {
  // Completion is asked for only when the text ends in a dot and has at most six characters:
  // "14400." has six and qualifies, "144000." has seven and does not.
  EXPECT_TRUE(NeedsFrequencyCompletion("7."));
  EXPECT_TRUE(NeedsFrequencyCompletion("14400."));
  EXPECT_FALSE(NeedsFrequencyCompletion("144000."));  // 7 characters
  EXPECT_FALSE(NeedsFrequencyCompletion("7.025"));
  EXPECT_FALSE(NeedsFrequencyCompletion(""));
  EXPECT_EQ(CompleteFrequency("7.", "025"), "7.025");
  // At most three digits are taken after the dot: "144." with "1234" gives "144.123".
  EXPECT_EQ(CompleteFrequency("144.", "1234"), "144.123");
}

}  // namespace
}  // namespace zurozi
