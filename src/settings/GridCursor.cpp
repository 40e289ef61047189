#include "settings/GridCursor.h"

#include "settings/ProfileFile.h"

namespace zurozi {

namespace {
struct CursorKey {
  const char* key;
  int GridCursor::*member;
};
constexpr CursorKey kCursorKeys[] = {{"Row", &GridCursor::Row},
                                     {"Col", &GridCursor::Col},
                                     {"TopRow", &GridCursor::TopRow},
                                     {"LeftCol", &GridCursor::LeftCol}};
}  // namespace

void ReadGridCursor(const ProfileFile& ini, std::string_view section, GridCursor& cursor) {
  for (const CursorKey& k : kCursorKeys) cursor.*k.member = ini.ReadInteger(section, k.key, cursor.*k.member);
}

void WriteGridCursor(ProfileFile& ini, std::string_view section, const GridCursor& cursor) {
  for (const CursorKey& k : kCursorKeys) ini.WriteInteger(section, k.key, cursor.*k.member);
}

}  // namespace zurozi
