// The keys the log is sorted by, and the order in which keys compare.
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

// The call sign rearranged so that prefixes sort by their first letter, then by the call
// area, then by the second letter, with area 0 after areas 1 to 9: "JA1ABC" gives
// "J1AABC", "W1AW" gives "W1  AW", "JA0XYZ" gives "JAAXYZ".
std::string CallSortKey(std::string_view call);

// Date (10 bytes) and start time (8 bytes) in JST, at most 18 bytes; a record in UTC is
// converted first, unless its date or time cannot be read. An empty key is one blank.
std::string DateSortKey(const TLogItem& item);

// The form of a key that compares with plain byte order (memcmp, unsigned): ASCII letters
// folded to upper case, so that letters compare without regard to case; every other byte,
// double-byte characters whole, stays as it is. Byte order then puts a blank before digits
// and digits before letters; punctuation and kana fall where their codes put them.
std::string SortFold(std::string_view key);

}  // namespace zurozi
