/*
 * Tests FormatMask over a table of masks and times, plus the TodayOf and TimeOf helpers that split
 * a date-time in two. Each mask is written in UTF-8, converted to CP932 for the call, and the
 * result is converted back for comparison. The cases cover padded and unpadded fields, Japanese
 * month and weekday names, am/pm forms, quoted literals, and the forms without a mask. An empty
 * mask prints only the date when the time is midnight, and the date with the time otherwise.
 */
#include <gtest/gtest.h>

#include "printing/DateMask.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

struct MaskCase {
  const char* mask;  // UTF-8
  DateTime value;
  const char* expected;  // UTF-8
};

// Each MaskCase runs as its own parameterised test through GetParam.
class FormatMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMaskTest, Formats) {
  const MaskCase& c = GetParam();
  // The mask is streamed with a failure, so it names the failing row.
  EXPECT_EQ(text::Cp932ToUtf8(FormatMask(text::Utf8ToCp932(c.mask), c.value)), c.expected)
      << c.mask;
}

constexpr DateTime kMorning{2024, 5, 3, 9, 5, 7};  // a Friday
constexpr DateTime kEvening{2024, 12, 1, 21, 30, 0};  // a Sunday
// This is kMorning's date with a midnight time, so the empty mask and "c" print only the date.
constexpr DateTime kDate{2024, 5, 3, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatMaskTest,
    ::testing::Values(
        MaskCase{"yyyy-mm-dd", kMorning, "2024-05-03"}, MaskCase{"yy/mm/dd", kMorning, "24/05/03"},
        MaskCase{"y/m/d", kMorning, "24/5/3"}, MaskCase{"hh:mm", kMorning, "09:05"},
        MaskCase{"h:m:s", kMorning, "9:5:7"}, MaskCase{"hh:nn:ss", kMorning, "09:05:07"},
        MaskCase{"hh時mm分", kMorning, "09時05分"}, MaskCase{"yyyy年m月d日", kMorning, "2024年5月3日"},
        MaskCase{"mm/dd hh:mm", kMorning, "05/03 09:05"}, MaskCase{"mmmm", kEvening, "12月"},
        MaskCase{"ddd", kMorning, "金"}, MaskCase{"dddd", kEvening, "日曜日"},
        MaskCase{"h:mm am/pm", kEvening, "9:30 pm"}, MaskCase{"hh:mm AM/PM", kMorning, "09:05 AM"},
        MaskCase{"h a/p", kEvening, "9 p"}, MaskCase{"ampm h:mm", kEvening, "午後 21:30"},
        MaskCase{"h:mm ampm", kEvening, "9:30 午後"},
        MaskCase{"'yy' yy \"mm\"", kMorning, "yy 24 mm"}, MaskCase{"ddddd", kMorning, "2024/05/03"},
        MaskCase{"dddddd", kMorning, "2024年5月3日"}, MaskCase{"t", kMorning, "9:05"},
        MaskCase{"tt", kMorning, "9:05:07"}, MaskCase{"", kDate, "2024/05/03"},
        MaskCase{"", kEvening, "2024/12/01 21:30:00"}, MaskCase{"c", kDate, "2024/05/03"},
        MaskCase{"hh:mm", DateTime{1899, 12, 30, 0, 0, 0}, "00:00"}));

TEST(TodayAndTimeTest, SplitNow) {
  // TodayOf zeroes the time. TimeOf keeps the time and moves the date to 1899-12-30.
  EXPECT_EQ(TodayOf(kEvening), (DateTime{2024, 12, 1, 0, 0, 0}));
  EXPECT_EQ(TimeOf(kEvening), (DateTime{1899, 12, 30, 21, 30, 0}));
}

}  // namespace
}  // namespace zurozi::printing
