// The starter master list's places as the build makes them from the project's data folder,
// without the DX entities of the country file.
#pragma once

#include <memory>
#include <vector>

#include "places/TJccItem.h"

namespace zurozi::testing {

// data/prefectures.csv, and with jccJcg also data/jcc-jcg.csv, read and arranged as
// "zurozi-cli places build" does. Without jccJcg it is the old starter list of the 47
// prefectures only.
std::vector<std::shared_ptr<TJccItem>> StarterPlaces(bool jccJcg);

}  // namespace zurozi::testing
