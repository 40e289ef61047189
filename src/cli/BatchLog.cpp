#include "cli/BatchLog.h"

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

void BatchLog::Load(const std::string& path, Damage damage) {
  { FileSource probe(path); }  // raises "<path> を開けません。" for a missing file
  const bool loaded = log.Load(path, false) == TLog::LoadResult::Loaded;
  // A loaded log with a warning shown stopped at damage: the warning is the damage report.
  damaged = loaded && prompter.warnings > 0;
  if (!loaded || (damaged && damage == Damage::Refuse))
    throw ZError(msg::PathText(path) + SJ(" を最後まで読み込めませんでした。"));
}

void BatchServices::LoadLogOf(Station& station) {
  const int before = prompter.warnings;
  if (!station.OpenLog(Station::LogOpening::MustExist) || prompter.warnings > before)
    throw ZError(msg::PathText(station.LogPath()) + SJ(" を最後まで読み込めませんでした。"));
}

}  // namespace zurozi::cli
