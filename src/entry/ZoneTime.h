// The JST/UTC mark of the entry form and the times that follow it: the current time for the
// date and time fields, the double-click switch, and the conversion a change of the mark
// triggers. JST is UTC plus 9 hours, fixed.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

class Clock;

// SetNowToStart: date := today as "yyyy-mm-dd", start time := now as "hh:mm", in UTC when the
// mark reads UTC, else in the station's local time (JST).
void SetNowToStart(const Clock& clock, std::string_view jstUtc, std::string& date,
                   std::string& staTime);
// SetNowToEnd: only the end time.
void SetNowToEnd(const Clock& clock, std::string_view jstUtc, std::string& endTime);

// The double-click on the mark: a UTC mark becomes "J", anything else "U".
std::string ToggledJstUtc(std::string_view jstUtc);

enum class ZoneConversion { None, ToUtc, ToJst };

// What a change of the mark from lastMark to the new text converts: to UTC when it now reads
// UTC and did not, to JST when it no longer reads UTC and did, else nothing.
ZoneConversion ZoneConversionFor(std::string_view lastMark, std::string_view jstUtc);

// Applies that conversion to (date, start time) and to (date, end time); the date written
// back is the one converted with the start time. A pair whose date or time cannot be read is
// left as it is. Returns the conversion applied.
ZoneConversion SwitchJstUtc(std::string_view lastMark, std::string_view jstUtc, std::string& date,
                            std::string& staTime, std::string& endTime);

}  // namespace zurozi
