/*
 * Builds the fixed-width lines of the place list: the number and name columns, each cut and padded
 * to its width, then a mark and a blank for each of the 15 bands, read from the all-modes masks.
 * PlaceListHeader gives the three band heading lines.
 */
#include "places/PlaceListLine.h"

#include "places/BandIndex.h"
#include "places/TJccItem.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
// The text cut to width bytes and filled up to it with blanks.
void AppendColumn(std::string& line, const std::string& text, std::size_t width) {
  const std::string cut = text::CutBytes(text, width);
  line += cut;
  // The blank padding keeps every column at a fixed byte offset, so the band marks line up under
  // the header.
  line.append(width - cut.size(), ' ');
}
}  // namespace

std::string BandMarks(const TJccItem& entry) {
  std::string marks;
  marks.reserve(2 * kBandSlotCount);
  // Only mode class 0, all modes, is shown.
  const std::uint16_t wkd = entry.WkdMask[0], cfm = entry.CfmMask[0];
  for (int slot = 0; slot < kBandSlotCount; ++slot) {
    const std::uint16_t bit = BandBit(slot);
    // Confirmed outranks worked, so a band both worked and confirmed shows "C"; slot 15 lies
    // outside the loop.
    marks += (cfm & bit) ? 'C' : (wkd & bit) ? 'W' : ' ';
    marks += ' ';
  }
  return marks;
}

std::string PlaceListLine(const TJccItem& entry) {
  std::string line;
  line.reserve(kPlaceLineNumberWidth + kPlaceLineNameWidth + 2 * kBandSlotCount);
  AppendColumn(line, entry.Number, kPlaceLineNumberWidth);
  AppendColumn(line, entry.PlaceName, kPlaceLineNameWidth);
  line += BandMarks(entry);
  return line;
}

const std::array<std::string, 3>& PlaceListHeader() {
  static const std::array<std::string, 3> lines = {
      "1.9  7  14  21  28 144 1200 5600",
      " |3.5|10 |18 |24 |50 |430|2400  ",
      " | | | | | | | | | | | | | | |  ",
  };
  return lines;
}

}  // namespace zurozi
