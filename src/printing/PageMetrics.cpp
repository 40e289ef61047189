#include "printing/PageMetrics.h"

#include <cmath>

namespace zurozi::printing {

// Converts millimetres at 96 units per inch: 210 mm gives 210 × 96 / 25.4 = 793.7, rounded to 794.
PageMetrics PageMetrics::EdgeToEdge(double widthMm, double heightMm) {
  PageMetrics m;
  m.pageWidth = m.printableWidth = static_cast<int>(std::lround(widthMm * 96 / 25.4));
  m.pageHeight = m.printableHeight = static_cast<int>(std::lround(heightMm * 96 / 25.4));
  return m;
}

}  // namespace zurozi::printing
