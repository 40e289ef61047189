// The own station's values and the settings that printed values depend on, as one plain
// object filled from the settings for a run.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zurozi {
class TSettings;
}

namespace zurozi::printing {

// The mode lists, in the order of the mode mark commands 11 to 16.
enum ModeList { ModeCW = 0, ModeSSB, ModeAM, ModeFM, ModeRTTY, ModeSSTV, kModeListCount };

struct PrintStation {
  std::string OwnCall;
  std::string MyName;
  std::string MyAddress;
  std::string MyHomeJCCG;
  std::string MyHomeGrid;
  std::array<std::string, kModeListCount> ModeLists{"CW,A1", "SSB,A3J", "AM,A3,A3H",
                                                    "FM,F3", "RTTY", "SSTV"};
  // Own rig and antenna per band slot 0 to 14, at home and when portable.
  std::vector<std::string> Rig, Ant, OutRig, OutAnt;
};

// The values of the live settings, with the operator's own call sign.
PrintStation PrintStationOf(const TSettings& settings, std::string ownCall);

}  // namespace zurozi::printing
