// The sort key of a place number: prefectures first, then cities, then wards, then each gun
// directly followed by its towns and villages.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

// A five-character number (a gun) becomes "A" + number + "0"; a number ending in an ASCII
// letter (a town or village) gets "A" in front; the result is right-aligned in 7 bytes
// (a longer text is kept whole). An empty number gives an empty key.
std::string PlaceSortKey(std::string_view number);

}  // namespace zurozi
