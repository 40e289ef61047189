// How large a text is in a font, in design units (96 per inch). The layout fits its text items
// to their text with it: Qt's font metrics in the program, a fixed-width stand-in in tests.
#pragma once

#include <string>

#include "printing/PrnStyle.h"

namespace zurozi::printing {

struct TextExtent {
  int width = 0;
  int height = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The extent of one line of CP932 text in the font.
  virtual TextExtent Measure(const PrnFont& font, const std::string& cp932) const = 0;
};

}  // namespace zurozi::printing
