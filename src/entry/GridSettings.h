// The grid-locator calculator's last values in section "Grid" of the settings file, read and
// written with the rest of the settings.
#pragma once

#include "entry/GridLocator.h"

namespace zurozi {

class ProfileFile;

// Each value from its key (text "0" and index 0 when missing), held to its control's range.
void LoadGridSettings(const ProfileFile& ini, GridLocatorInput& values);
void SaveGridSettings(ProfileFile& ini, const GridLocatorInput& values);

}  // namespace zurozi
