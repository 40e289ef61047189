// The sort keys printing shares with the log sort: the call-sign key and the date-and-time
// key.
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi::printing {

// The call split into prefix and suffix ("%-3s%3s"), with a prefix letter-letter-digit turned
// into letter-digit-letter and the first "0" made "A", so that prefixes sort by their first
// letter, then the call area (0 after 9), then the second letter.
std::string CallSortKey(std::string_view call);

// Date (10 bytes) and start time (8 bytes), in JST: a UTC record is moved by 9 hours first.
std::string DateSortKey(const TLogItem& item);

}  // namespace zurozi::printing
