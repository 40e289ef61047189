// Text extents in design units (96 per inch) from Qt's font metrics. Needs a
// QGuiApplication.
#pragma once

#include "printing/TextMeasurer.h"

namespace zurozi::printing {

class QtTextMeasurer : public TextMeasurer {
 public:
  TextExtent Measure(const PrnFont& font, const std::string& cp932) const override;
};

}  // namespace zurozi::printing
