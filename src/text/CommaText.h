// Comma text: a list of strings kept in one line of the settings file or the place-name file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zurozi::text {

// Joins the items with ","; an item holding a byte of 32 or less, a double quote or a comma
// is put between double quotes with inner quotes doubled. One empty item gives "".
std::string JoinCommaText(const std::vector<std::string>& items);

// Splits a comma text back into its items (quoted items, blanks around commas skipped,
// double-byte characters stepped over whole).
std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace zurozi::text
