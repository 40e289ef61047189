// Comma text: a list of strings kept in one line of the settings file or the place-name file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zurozi::text {

// Joins the items with ","; an item holding a byte of 32 or less, a double quote or a comma
// is put between double quotes with inner quotes doubled. One empty item gives "". An item
// ending in half a double-byte character (damage) loses that byte, so that the text splits
// back into the same items.
std::string JoinCommaText(const std::vector<std::string>& items);

// Splits a comma text back into its items (quoted items, blanks around commas skipped,
// double-byte characters stepped over whole).
std::vector<std::string> SplitCommaText(std::string_view text);

// The same reading, each item written straight into the string target(i) gives for the
// i-th item (0-based); a null target reads the item and drops it. For readers of many lines
// (the CSV import) that fill records without building a list first.
void SplitCommaTextInto(std::string_view text,
                        const std::function<std::string*(std::size_t index)>& target);

}  // namespace zurozi::text
