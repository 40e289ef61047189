// The forms of ADIF's data types that this logbook reads and writes.
#pragma once

#include <string>
#include <string_view>

#include "common/Clock.h"

namespace zurozi {

// The version of ADIF the writers follow.
inline constexpr const char* kAdifVersion = "3.1.4";

// A header's CREATED_TIMESTAMP: "YYYYMMDD HHMMSS" of a UTC time.
std::string CreatedTimestamp(const DateTime& utc);

// A Date: YYYYMMDD, a calendar date from 1930 on.
bool ParseAdifDate(std::string_view text, int& year, int& month, int& day);

// A Time: HHMM or HHMMSS; the seconds are read and dropped.
bool ParseAdifTime(std::string_view text, int& hour, int& minute);

// A Number: an optional minus sign, then digits with at most one decimal point among them.
bool IsAdifNumber(std::string_view text);

// A GridSquare: a Maidenhead locator of 2, 4, 6 or 8 characters (letters in either case).
bool IsGridSquare(std::string_view text);

// A String holds ASCII characters 32 to 126; a MultilineString may also hold CR and LF.
bool IsAdifString(std::string_view text, bool multiline);

// True when every byte is below 128.
bool IsAscii(std::string_view text);

}  // namespace zurozi
