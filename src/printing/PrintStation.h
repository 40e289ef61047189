// The own station's values and the settings that printed values depend on, as one plain
// object filled from the settings for a run.
#pragma once

#include <string>
#include <vector>

#include "places/ModeClass.h"

namespace zurozi {
class TSettings;
}

namespace zurozi::printing {

struct PrintStation {
  std::string OwnCall;
  std::string MyName;
  std::string MyAddress;
  std::string MyHomeJCCG;
  std::string MyHomeGrid;
  zurozi::ModeLists ModeLists;
  // Own rig and antenna per band slot 0 to 14, at home and when portable.
  std::vector<std::string> Rig, Ant, OutRig, OutAnt;
};

// The values of the live settings, with the operator's own call sign.
PrintStation PrintStationOf(const TSettings& settings, std::string ownCall);

}  // namespace zurozi::printing
