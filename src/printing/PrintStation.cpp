/*
 * Copies the own station's values and the rig and antenna lists from the live settings into one
 * plain PrintStation, so a run reads a single object.
 */
#include "printing/PrintStation.h"

#include "settings/TSettings.h"

namespace zurozi::printing {

PrintStation PrintStationOf(const TSettings& s, std::string ownCall) {
  PrintStation st;
  st.OwnCall = std::move(ownCall);
  st.MyName = s.MyName;
  st.MyAddress = s.MyAddress;
  st.MyHomeJCCG = s.MyHomeJCCG;
  st.MyHomeGrid = s.MyHomeGrid;
  st.ModeLists = s.ModeLists();
  st.Rig = s.Rig.Items;
  st.Ant = s.Ant.Items;
  st.OutRig = s.OutRig.Items;
  st.OutAnt = s.OutAnt.Items;
  return st;
}

}  // namespace zurozi::printing
