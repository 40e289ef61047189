// The wildcard match that every search shares: "*" at the start and/or the end of the
// pattern, "?" for exactly one byte. Byte-wise and case-sensitive.
#pragma once

#include <string_view>

namespace zurozi {

bool WildMatch(std::string_view pattern, std::string_view text);

}  // namespace zurozi
