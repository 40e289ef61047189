// Design units (96 per inch) and the millimetres the designer shows, at half-millimetre steps.
#pragma once

namespace zurozi::printing {

// To the nearest half millimetre, halves rounding up.
double DesignUnitsToMm(int units);

// The millimetres truncated to a half-millimetre step, then to the nearest design unit (an
// exact half to the even neighbour).
int MmToDesignUnits(double mm);

}  // namespace zurozi::printing
