// Where a window was left: its normal-state bounds ("Top", "Left", "Width", "Height"), its
// "WindowState" and, for the child windows, whether it was open at the last exit ("Create").
#pragma once

#include <string_view>

namespace zurozi {

class ProfileFile;

struct WindowBounds {
  int Top = 0, Left = 0, Width = 0, Height = 0;
  bool operator==(const WindowBounds&) const = default;
};

enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

// Each bound from its key, the window's current value as the default.
void ReadPosition(const ProfileFile& ini, std::string_view section, WindowBounds& bounds);
// "Top", "Left", "Width", "Height" in that order.
void WritePosition(ProfileFile& ini, std::string_view section, const WindowBounds& bounds);

// A stored value other than 0, 1 or 2 gives the default.
WindowState ReadWindowState(const ProfileFile& ini, std::string_view section,
                            WindowState defaultState);
void WriteWindowState(ProfileFile& ini, std::string_view section, WindowState state);

// "Create": whether the window existed when the program was last closed (default false).
bool ReadCreate(const ProfileFile& ini, std::string_view section);
void WriteCreate(ProfileFile& ini, std::string_view section, bool created);

}  // namespace zurozi
