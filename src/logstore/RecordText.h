// The fixed ways in which a record's texts are cleaned up and shown, used across the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zurozi {

// True when the whole text is "U", "Z" or "UZ".
bool IsUtcText(std::string_view jstUtc);

// "yyyy-mm-dd" from a date typed as yyyymmdd or y-m-d; the empty text stays empty. Raises
// EConvertError for a text that is not a calendar date.
std::string NormalizeDate(std::string_view text);

// "hh:mm" from 930, 0930 or 9:30; the digits themselves are not checked.
std::string NormalizeTime(std::string_view text);

// "PFX/CALL", or "CALL   /A   " with a portable area, or the call alone.
std::string FormatCallArea(std::string_view prefix, std::string_view call, std::string_view area);

// "UTC" or "JST".
std::string ZoneName(std::string_view jstUtc);

// J, D, M or N for routes 0 to 3, a blank otherwise; P when the flags exclude the record
// from Wkd/Cfm.
char QslRouteLetter(std::uint16_t route, std::uint16_t flags);

// Three characters for the sent, received and excluded bits: "*" or a blank.
std::string QslMarks(std::uint16_t flags);

}  // namespace zurozi
