/*
 * Leading blanks sort before digits and 'A', so gun "01001" keys as "A010010", just ahead of its
 * town "01001A" keyed as "A01001A".
 */
#include "places/PlaceSortKey.h"

#include "places/PlaceCategory.h"

namespace zurozi {

std::string PlaceSortKey(std::string_view number) {
  if (number.empty()) return {};
  std::string s(number);
  if (s.size() == 5) s = "A" + s + "0";
  if (IsAsciiLetter(s.back())) s = "A" + s;
  if (s.size() < 7) s.insert(0, 7 - s.size(), ' ');
  return s;
}

}  // namespace zurozi
