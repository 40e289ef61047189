// Small metafiles built in the tests: a placeable WMF and an EMF, each a frame with one
// filled rectangle inset by a tenth of the frame on every side.
#pragma once

#include <cstdint>
#include <string>

namespace zurozi::testing {

// A WMF of width x height units at unitsPerInch, with a placeable header; the rectangle is
// filled with the Windows colour 0x00BBGGRR.
std::string MakeWmf(int width, int height, int unitsPerInch, std::uint32_t colour);
// An EMF whose frame is width x height pixels at 96 per inch.
std::string MakeEmf(int width, int height, std::uint32_t colour);

}  // namespace zurozi::testing
