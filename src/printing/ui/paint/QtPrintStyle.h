// The stored Windows values of layout items in Qt's terms: colours, pen styles and fonts,
// with the Windows face names mapped to installed Japanese faces.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include "printing/PrnStyle.h"

namespace zurozi::printing {

// A Windows colour value 0x00BBGGRR, or a system colour 0x80000000 + index.
QColor ToQColor(std::uint32_t windowsColor);

// The pen with its width in the painter's units; width 0 is the thinnest line.
QPen ToQPen(const PrnPen& pen);

// The installed face that stands for a face name of an old layout ("ＭＳ ゴシック" and the
// like); other names are kept, with IPAGothic behind them.
QStringList FaceFamilies(const std::string& cp932FaceName);

// The font with its size in points at the given pixels per inch, in the painter's units.
QFont ToQFont(const PrnFont& font, double pixelsPerInch);

}  // namespace zurozi::printing
