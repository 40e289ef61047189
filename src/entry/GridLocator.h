// The grid-locator calculator: a longitude and latitude in degrees, minutes and seconds turned
// into the 6-character Maidenhead locator, with the calculator's single-precision steps.
#pragma once

#include <string>

namespace zurozi {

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

// The locator in upper case, e.g. "PM95VQ". Values outside the controls' ranges are held to
// them first, so that every letter stays within "A" to "X".
std::string CalcLocator(const GridLocatorInput& in);

}  // namespace zurozi
