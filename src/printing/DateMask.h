// The date and time masks of date and time items: the format language operators know from
// masks such as "yyyy-mm-dd", "yy/mm/dd", "hh:mm" or "hh時nn分", with the Japanese names of
// months and days.
#pragma once

#include <string>
#include <string_view>

#include "common/Clock.h"

namespace zurozi::printing {

// A time of day alone is a value on 1899-12-30, the day numbered 0 of the platform's
// date-time values; a date alone has the time 00:00:00.
constexpr DateTime kZeroDate{1899, 12, 30, 0, 0, 0};

// The value formatted with the mask (CP932). Specifiers: y/yy (two-digit year), yyy/yyyy,
// m/mm, mmm/mmmm (month names), d/dd, ddd/dddd (day names), ddddd/dddddd (short and long
// date), h/hh, n/nn, s/ss, z/zzz, t/tt (short and long time), c (general form), am/pm, a/p,
// ampm, "/" and ":" separators, and text in single or double quotes. "m" or "mm" right after
// an hour means minutes. An empty mask gives the general form: the date, then the time when
// it is not midnight.
std::string FormatMask(std::string_view mask, const DateTime& value);

// The date part of now, and the time part of now on the zero date.
DateTime TodayOf(const DateTime& now);
DateTime TimeOf(const DateTime& now);

}  // namespace zurozi::printing
