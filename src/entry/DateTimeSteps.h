// The date and time steps of the entry form's spin buttons and Shift+arrow keys.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

// The date (read as NormalizeDate reads it: y-m-d, or yyyymmdd for 8 characters without "-")
// moved by a number of days, as "yyyy-mm-dd". Raises EConvertError for a text that is not a
// date, the empty text included, or a result outside the years 1 to 9999.
std::string StepDate(std::string_view date, int days);

// The time ("hh:mm", "hh:mm" with seconds appended as ":00", or 6 digits hhmmss) moved by a
// number of seconds, wrapping around midnight, as "hh:mm": 23:59 + 60 gives 00:00 and
// 00:00 - 60 gives 23:59. Raises EConvertError for a text that is not a time.
std::string StepTime(std::string_view time, int seconds);

}  // namespace zurozi
