/*
 * Converts between design units and the half-millimetre values the designer shows and reads.
 */
#include "printing/DesignUnits.h"

#include <cmath>

namespace zurozi::printing {

double DesignUnitsToMm(int units) { return std::trunc(units * 50.8 / 96 + 0.5) / 2; }

int MmToDesignUnits(double mm) {
  if (!std::isfinite(mm)) return 0;
  const double units = 96 * std::trunc(mm * 2) / 50.8;
  if (!(units > -1e9 && units < 1e9)) return 0;
  return static_cast<int>(std::nearbyint(units));
}

}  // namespace zurozi::printing
