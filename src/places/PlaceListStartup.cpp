#include "places/PlaceListStartup.h"

#include "common/AtomicFile.h"
#include "common/DamagedCopy.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "places/TJccList.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Keeps a damaged file beside it; the text names the copy for the operator, or says that
// no copy could be made.
std::string KeptCopyText(const std::string& path) {
  if (auto copy = KeepDamagedCopy(path))
    return SJ("壊れたファイルは ") + msg::PathText(msg::FileNameOf(*copy)) + SJ(" として残しました。");
  return SJ("壊れたファイルの控えを作れませんでした。");
}

// outcome: what the list holds now, for the operator.
void TellDamagedStationFile(TJccList& list, const std::string& dataFile, const ZError& e,
                            const std::string& outcome) {
  const std::string kept = KeptCopyText(dataFile);
  list.Services().prompter.message(
      MsgType::Warning, MsgButtons::Ok,
      msg::PathText(msg::FileNameOf(dataFile)) + SJ(" は壊れているため読み込めませんでした（") +
          e.Message() + SJ("）。\r\n") + kept + SJ("\r\n") + outcome);
}

void TellDamagedMaster(TJccList& list, const ZError& e) {
  list.Services().prompter.message(
      MsgType::Warning, MsgButtons::Ok,
      msg::PathText(msg::FileNameOf(list.MasterPath())) +
          SJ(" は壊れているため読み込めませんでした（") + e.Message() + SJ("）。"));
}

std::string ReloadedFromMaster() {
  return SJ("地名ﾘｽﾄは元の一覧から読み直しました。\r\n"
            "Wkd/Cfmの再調査を実行すると、ログからWkd/Cfmのﾏｰｸを作り直します。");
}

std::string StartsEmpty() { return SJ("地名ﾘｽﾄは空のまま始めます。"); }

// Loads a fresh master list; false, with the operator told, when the master is damaged.
bool LoadFreshMaster(TJccList& list, const std::string& freshName) {
  try {
    list.LoadFromFile(freshName);
    return true;
  } catch (const ZError& e) {
    list.Clear();
    TellDamagedMaster(list, e);
    return false;
  }
}

bool Opens(const std::string& path) {
  try {
    FileSource probe(path);
    return true;
  } catch (const EFileError&) {
    return false;
  }
}

}  // namespace

void OpenStationPlaceList(TJccList& list, const std::string& dataFile, const std::string& freshName) {
  if (list.IsOutdated(dataFile)) {
    if (!LoadFreshMaster(list, freshName)) {
      // Without a master to rebuild from, the station's own list is the best there is.
      try {
        list.LoadFromFile(dataFile);
      } catch (const ZError& e) {
        list.Clear();
        TellDamagedStationFile(list, dataFile, e, StartsEmpty());
      }
      return;
    }
    try {
      list.TakeOver(dataFile);
    } catch (const ZError& e) {
      TellDamagedStationFile(list, dataFile, e, ReloadedFromMaster());
    }
    return;
  }
  const bool stationFileOpens = Opens(dataFile);
  try {
    list.LoadFromFile(dataFile);
  } catch (const ZError& e) {
    list.Clear();
    if (!stationFileOpens) {
      TellDamagedMaster(list, e);
      return;
    }
    const bool reloaded = LoadFreshMaster(list, freshName);
    TellDamagedStationFile(list, dataFile, e,
                           reloaded ? ReloadedFromMaster() : StartsEmpty());
  }
}

}  // namespace zurozi
