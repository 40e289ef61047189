#include "cli/BatchLog.h"

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {
// A log a command must read whole stopped early (its report went to stderr).
[[noreturn]] void NotReadWhole(const std::string& path) {
  throw ZError(msg::PathText(path) + SJ(" を最後まで読み込めませんでした。"));
}
}  // namespace

void BatchLog::Load(const std::string& path, Damage damage) {
  { FileSource probe(path); }  // raises "<path> を開けません。" for a missing file
  const bool loaded = log.Load(path, false) == TLog::LoadResult::Loaded;
  // The damage report went to stderr as the load's warning.
  damaged = loaded && log.DamagedAtLoad();
  if (!loaded || (damaged && damage == Damage::Refuse)) NotReadWhole(path);
}

void BatchServices::LoadLogOf(Station& station) {
  if (!station.OpenLog(Station::LogOpening::MustExist) || station.Log().DamagedAtLoad())
    NotReadWhole(station.LogPath());
}

std::unique_ptr<LogLock> LockForWriting(const std::string& path, const std::string& command) {
  return std::make_unique<LogLock>(path, "zurozi-cli " + command);
}

std::unique_ptr<LogLock> ClaimNewFile(const std::string& output,
                                      const std::vector<std::string>& inputs, bool force,
                                      const std::string& command) {
  RefuseInputAsOutput(output, inputs);
  RefuseOverwrite(output, force);
  return LockForWriting(output, command);
}

}  // namespace zurozi::cli
