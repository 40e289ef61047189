/*
 * Reads and writes a window's saved placement in one section of a profile file: the four bounds,
 * the window state as an integer, and the "Create" flag. The four bounds go through one table of
 * key names and member pointers, which both ReadIntegerKeys and WritePosition use, so the same
 * keys are read and written in the same order.
 */
#include "settings/WindowPlacement.h"

#include "settings/IntegerKeys.h"
#include "settings/ProfileFile.h"

namespace zurozi {

namespace {
// Each entry pairs a key with the WindowBounds member it fills. A bound added here is read and
// written with no other change.
constexpr IntegerKey<WindowBounds> kBoundKeys[] = {{"Top", &WindowBounds::Top},
                                                   {"Left", &WindowBounds::Left},
                                                   {"Width", &WindowBounds::Width},
                                                   {"Height", &WindowBounds::Height}};
}  // namespace

void ReadPosition(const ProfileFile& ini, std::string_view section, WindowBounds& bounds) {
  ReadIntegerKeys<WindowBounds>(ini, section, kBoundKeys, bounds);
}

void WritePosition(ProfileFile& ini, std::string_view section, const WindowBounds& bounds) {
  WriteIntegerKeys<WindowBounds>(ini, section, kBoundKeys, bounds);
}

WindowState ReadWindowState(const ProfileFile& ini, std::string_view section,
                            WindowState defaultState) {
  int value = ini.ReadInteger(section, "WindowState", static_cast<int>(defaultState));
  // This relies on the enum's values being 0 to 2. For example, a stored 2 gives Maximized, while
  // a stored 3 or -1 gives defaultState.
  return value >= 0 && value <= 2 ? static_cast<WindowState>(value) : defaultState;
}

void WriteWindowState(ProfileFile& ini, std::string_view section, WindowState state) {
  ini.WriteInteger(section, "WindowState", static_cast<int>(state));
}

bool ReadCreate(const ProfileFile& ini, std::string_view section) {
  return ini.ReadBool(section, "Create", false);
}

void WriteCreate(ProfileFile& ini, std::string_view section, bool created) {
  ini.WriteBool(section, "Create", created);
}

}  // namespace zurozi
