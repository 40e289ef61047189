/*
 * Reads and writes the four cursor values through one table of key names and member pointers, so
 * that reading and writing always use the same keys.
 */
#include "settings/GridCursor.h"

#include "settings/IntegerKeys.h"

namespace zurozi {

namespace {
// Each entry joins a key to the GridCursor field it fills; a new field needs only an entry here.
constexpr IntegerKey<GridCursor> kCursorKeys[] = {{"Row", &GridCursor::Row},
                                                  {"Col", &GridCursor::Col},
                                                  {"TopRow", &GridCursor::TopRow},
                                                  {"LeftCol", &GridCursor::LeftCol}};
}  // namespace

void ReadGridCursor(const ProfileFile& ini, std::string_view section, GridCursor& cursor) {
  ReadIntegerKeys<GridCursor>(ini, section, kCursorKeys, cursor);
}

void WriteGridCursor(ProfileFile& ini, std::string_view section, const GridCursor& cursor) {
  WriteIntegerKeys<GridCursor>(ini, section, kCursorKeys, cursor);
}

}  // namespace zurozi
