// The grid-locator calculator: a longitude and latitude in degrees, minutes and seconds turned
// into the 6-character Maidenhead locator, with the calculator's single-precision steps.
#pragma once

#include <string>

#include "settings/GridSettings.h"

namespace zurozi {

// The locator in upper case, e.g. "PM95VQ". Values outside the controls' ranges are held to
// them first, so that every letter stays within "A" to "X".
std::string CalcLocator(const GridLocatorInput& in);

}  // namespace zurozi
