// The grid-locator calculator's input (a longitude and latitude), kept as its last values in
// section "Grid" of the settings file and read and written with the rest of the settings.
#pragma once

namespace zurozi {

class ProfileFile;

// The calculator's values, named after its controls.
struct GridLocatorInput {
  int E_W = 0;    // 0 east, 1 west
  int Deg_K = 0;  // longitude 0-179
  int Min_K = 0;  // 0-59
  int Sec_K = 0;  // 0-59
  int S_N = 0;    // 0 north, 1 south
  int Deg_I = 0;  // latitude 0-89
  int Min_I = 0;  // 0-59
  int Sec_I = 0;  // 0-59
  bool operator==(const GridLocatorInput&) const = default;
};

// The values held within the ranges of the calculator's controls.
GridLocatorInput ClampGridInput(GridLocatorInput in);

// Each value from its key (text "0" and index 0 when missing), held to its control's range.
void LoadGridSettings(const ProfileFile& ini, GridLocatorInput& values);
void SaveGridSettings(ProfileFile& ini, const GridLocatorInput& values);

}  // namespace zurozi
