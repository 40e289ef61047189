/*
 * Maps degrees, minutes and seconds to a Maidenhead locator: the longitude is shifted by 180 and
 * the latitude by 90, then scaled to fields of 20 and 10 degrees, and each character pair is read
 * from the whole part at one finer level.
 */
#include "entry/GridLocator.h"

#include <algorithm>
#include <cmath>

namespace zurozi {

namespace {
// Intermediate values are computed in extended precision and stored as 32-bit floats, the
// steps the locators of existing logs were made with.
using Extended = long double;

Extended Degrees(int deg, int min, int sec) {
  return deg + static_cast<Extended>(min) / 60 + static_cast<Extended>(sec) / 3600;
}

Extended Frac(Extended x) { return x - std::trunc(x); }

char Offset(char base, Extended x) { return static_cast<char>(base + static_cast<int>(std::trunc(x))); }
}  // namespace

std::string CalcLocator(const GridLocatorInput& input) {
  GridLocatorInput in = ClampGridInput(input);
  float lon = static_cast<float>(Degrees(in.Deg_K, in.Min_K, in.Sec_K));
  float lat = static_cast<float>(Degrees(in.Deg_I, in.Min_I, in.Sec_I));
  lon = static_cast<float>(in.E_W == 0 ? static_cast<Extended>(lon) + 180 : 180 - static_cast<Extended>(lon));
  lat = static_cast<float>(in.S_N == 0 ? static_cast<Extended>(lat) + 90 : 90 - static_cast<Extended>(lat));
  lon = static_cast<float>(static_cast<Extended>(lon) / 20);
  lat = static_cast<float>(static_cast<Extended>(lat) / 10);
  // With 135 0 0 and 35 0 0, E_W and S_N 0: x = 315 / 20 = 15.75 and y = 125 / 10 = 12.5 give "P"
  // and "M", then 7 and 5, then Frac(157.5) * 24 = 12 "M" and Frac(125) * 24 = 0 "A": "PM75MA".
  Extended x = lon, y = lat;
  std::string out(6, ' ');
  out[0] = Offset('A', x);
  out[1] = Offset('A', y);
  out[2] = Offset('0', Frac(x) * 10);
  out[3] = Offset('0', Frac(y) * 10);
  out[4] = Offset('A', Frac(x * 10) * 24);
  out[5] = Offset('A', Frac(y * 10) * 24);
  return out;
}

}  // namespace zurozi
