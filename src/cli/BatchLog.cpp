#include "cli/BatchLog.h"

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

void BatchLog::Load(const std::string& path, Damage damage) {
  { FileSource probe(path); }  // raises "<path> を開けません。" for a missing file
  const bool loaded = log.Load(path, false) == TLog::LoadResult::Loaded;
  // The damage report went to stderr as the load's warning.
  damaged = loaded && log.DamagedAtLoad();
  if (!loaded || (damaged && damage == Damage::Refuse))
    throw ZError(msg::PathText(path) + SJ(" を最後まで読み込めませんでした。"));
}

void BatchServices::LoadLogOf(Station& station) {
  if (!station.OpenLog(Station::LogOpening::MustExist) || station.Log().DamagedAtLoad())
    throw ZError(msg::PathText(station.LogPath()) + SJ(" を最後まで読み込めませんでした。"));
}

std::unique_ptr<LogLock> LockForWriting(const std::string& path, const std::string& command) {
  return std::make_unique<LogLock>(path, "zurozi-cli " + command);
}

}  // namespace zurozi::cli
