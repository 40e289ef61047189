// ADIF's Mode and Submode enumerations, and how the log's mode text maps onto them.
#pragma once

#include <optional>
#include <string_view>

namespace zurozi {

struct AdifMode {
  const char* mode;     // a MODE value
  const char* submode;  // a SUBMODE value, or nullptr
};

// The ADIF mode of the log's mode text (in either case): a mode of the enumeration stands
// for itself ("CW", "FT8"); a submode goes with its mode ("USB" is SSB with the submode USB,
// "FT4" is MFSK with FT4); the old Japanese emission names the settings' mode lists hold
// (A1, A3J, A3, A3H, F3) are CW, SSB, AM, AM and FM. Anything else has no ADIF mode: the
// caller reports it rather than guessing.
std::optional<AdifMode> AdifModeOf(std::string_view logMode);

}  // namespace zurozi
