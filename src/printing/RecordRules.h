// The record rules printing shares with the entry aids, the log sort and the Wkd/Cfm tally:
// Japanese call signs, the call-sign sort key, the date-and-time sort key and the band slot
// of a frequency.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi::printing {

// At least 2 characters, starting with "J" and "A" to "S", or "7"/"8" and "J" to "N".
bool IsJapaneseCall(std::string_view call);

// A Japanese call of exactly 6 characters whose 4th character is "Y" or "Z".
bool ClubStation(std::string_view call);

// The call split into prefix and suffix ("%-3s%3s"), with a prefix letter-letter-digit turned
// into letter-digit-letter and the first "0" made "A", so that prefixes sort by their first
// letter, then the call area (0 after 9), then the second letter.
std::string CallSortKey(std::string_view call);

// Date (10 bytes) and start time (8 bytes), in JST: a UTC record is moved by 9 hours first.
std::string DateSortKey(const TLogItem& item);

// The band slot 0 to 14 of a frequency text in MHz; nothing for a text that is not a number
// or a frequency outside the bands.
std::optional<int> BandIndex(std::string_view freq);

}  // namespace zurozi::printing
