// The numbers the operator types into the designer's input boxes: positions in millimetres
// ("10.5,20.5", relative with + and −), the grid pitch, print lengths. A text that is not a
// number raises EConvertError with the platform's message and nothing is changed.
#pragma once

#include <string>
#include <utility>

#include "printing/DesignGeometry.h"

namespace zurozi::printing {

// A decimal number (blanks around it allowed); raises EConvertError otherwise.
double ReadDecimal(const std::string& cp932);
// A whole number; raises EConvertError otherwise.
int ReadWhole(const std::string& cp932);

// The typed position: split at the first ","; each part truncated to half millimetres; a part
// holding "+" or "-" is added to the item's current position in mm. Yields the new top-left
// in design units.
DesignPoint TypedPosition(const std::string& text, DesignPoint current);

// The grid pitch typed for "任意": the absolute value, at least 1 mm.
float GridPitchOf(const std::string& text);

// The print start offset "X,Y" in mm, each part read as a decimal number.
std::pair<float, float> PrintOffsetOf(const std::string& text);

// "%5.1f"-style text of a value in mm.
std::string MmText(double mm);

}  // namespace zurozi::printing
