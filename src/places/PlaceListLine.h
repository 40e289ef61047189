// One line of the place-name list form, as it is drawn in a fixed-pitch font: the number in
// 7 columns, the place name in 31, then two columns per band slot with the slot's mark. The
// three header lines stand above the marks, their first column one to the left of the first
// mark, so that each "|" points at the mark of its band.
#pragma once

#include <array>
#include <string>

namespace zurozi {

struct TJccItem;

constexpr std::size_t kPlaceLineNumberWidth = 7;
constexpr std::size_t kPlaceLineNameWidth = 31;
// The column of the list line over which the header lines start.
constexpr std::size_t kPlaceLineHeaderColumn = kPlaceLineNumberWidth + kPlaceLineNameWidth - 1;

// The band marks of all modes, two characters for each of the band slots 0 to 14: "C " when
// confirmed on the band, else "W " when worked, else two blanks.
std::string BandMarks(const TJccItem& entry);

// The number left-aligned and cut to 7 bytes, the place name left-aligned and cut to 31
// bytes (never in the middle of a double-byte character), then the 30 characters of marks.
std::string PlaceListLine(const TJccItem& entry);

// The three header lines above the marks: the bands, then the bars pointing at them.
const std::array<std::string, 3>& PlaceListHeader();

}  // namespace zurozi
