// The current cell and the top-left visible cell of a grid view: keys "Row", "Col",
// "TopRow" and "LeftCol" of the view's section.
#pragma once

#include <string_view>

namespace zurozi {

class ProfileFile;

struct GridCursor {
  int Row = 0, Col = 0, TopRow = 0, LeftCol = 0;
  bool operator==(const GridCursor&) const = default;
};

// Each value from its key, the grid's current value as the default.
void ReadGridCursor(const ProfileFile& ini, std::string_view section, GridCursor& cursor);
void WriteGridCursor(ProfileFile& ini, std::string_view section, const GridCursor& cursor);

}  // namespace zurozi
