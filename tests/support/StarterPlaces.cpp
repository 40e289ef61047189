/*
 * Reads prefectures.csv, and with jccJcg appends the entries of jcc-jcg.csv after it, both from
 * the data folder under ZUROZI_SOURCE_DIR, then hands the whole list to ArrangeMasterList.
 */
#include "support/StarterPlaces.h"

#include <cstdlib>
#include <string>

#include "common/AtomicFile.h"
#include "places/MasterList.h"
#include "places/PlaceCsv.h"

namespace zurozi::testing {

std::vector<std::shared_ptr<TJccItem>> StarterPlaces(bool jccJcg) {
  const std::string data = std::string(std::getenv("ZUROZI_SOURCE_DIR")) + "/data/";
  std::vector<std::shared_ptr<TJccItem>> entries =
      ReadPlaceCsv(ReadWholeFile(data + "prefectures.csv"), "prefectures.csv");
  if (jccJcg)
    for (auto& e : ReadPlaceCsv(ReadWholeFile(data + "jcc-jcg.csv"), "jcc-jcg.csv"))
      entries.push_back(e);
  return ArrangeMasterList(entries);
}

}  // namespace zurozi::testing
