/*
 * Measures CP932 text with the same QFont that painting uses, built at kDesignPerInch pixels per
 * inch, so the width and height come out in design units.
 */
#include "printing/ui/paint/QtTextMeasurer.h"

#include <QFontMetricsF>
#include <cmath>

#include "printing/DisplayList.h"
#include "printing/ui/paint/QtPrintStyle.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

TextExtent QtTextMeasurer::Measure(const PrnFont& font, const std::string& cp932) const {
  const QFontMetricsF metrics(ToQFont(font, kDesignPerInch));
  const QString text = QString::fromStdU16String(text::Cp932ToUtf16(cp932));
  // Both values are rounded up, so a width of 40.2 becomes 41 and the box never falls short of the
  // text.
  return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
          static_cast<int>(std::ceil(metrics.height()))};
}

}  // namespace zurozi::printing
