// The kind of an award place, decided from its number text alone.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

enum PlaceCategoryValue : int {
  CategoryDx = 0,          // anything else
  CategoryPrefecture = 1,  // 2 digits
  CategoryCity = 2,        // 4 digits
  CategoryGun = 3,         // 5 digits
  CategoryWard = 4,        // 5 digits and a sixth character that is not a letter
  CategoryTown = 5,        // 5 digits and an ASCII letter (a town or village)
};
constexpr int kPlaceCategoryCount = 6;

constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int PlaceCategory(std::string_view number);

// The column title of a category in the tally, blanks included (CP932), e.g. "  都道府県  ".
const std::string& PlaceCategoryTitle(int category);

}  // namespace zurozi
