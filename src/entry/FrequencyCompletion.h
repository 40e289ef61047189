// The completion of a frequency picked from the list: a picked text such as "7." or "144."
// asks for the remaining digits, and the field takes at most 7 characters of the whole.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

// True when the picked text is shorter than 7 characters and ends with ".".
bool NeedsFrequencyCompletion(std::string_view picked);

// The first 7 characters of picked + typed: "7." + "025" gives "7.025", "144." + "1234"
// gives "144.123".
std::string CompleteFrequency(std::string_view picked, std::string_view typed);

}  // namespace zurozi
