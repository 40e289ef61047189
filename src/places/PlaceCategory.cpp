/*
 * Classifies a place number by its length and its digits alone, and gives the CP932 column title
 * of each category.
 */
#include "places/PlaceCategory.h"

#include <algorithm>

#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

int PlaceCategory(std::string_view number) {
  switch (number.size()) {
    case 2:
      return AllDigits(number) ? CategoryPrefecture : CategoryDx;
    case 4:
      return AllDigits(number) ? CategoryCity : CategoryDx;
    case 5:
      return AllDigits(number) ? CategoryGun : CategoryDx;
    case 6:
      // Six characters need five leading digits; an ASCII letter as the sixth makes a town, and
      // any other byte makes a ward, e.g. "01101A" is a town and "100101" a ward.
      if (!AllDigits(number.substr(0, 5))) return CategoryDx;
      return IsAsciiLetter(number[5]) ? CategoryTown : CategoryWard;
    default:
      return CategoryDx;
  }
}

const std::string& PlaceCategoryTitle(int category) {
  static const std::string titles[kPlaceCategoryCount] = {
      SJ("    ＤＸ    "), SJ("  都道府県  "), SJ("    都市    "),
      SJ("     郡     "), SJ("     区     "), SJ("   町・村   ")};
  // A category out of range gets the DX title.
  return titles[category >= 0 && category < kPlaceCategoryCount ? category : 0];
}

}  // namespace zurozi
