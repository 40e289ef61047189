#include "cli/BatchLog.h"

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

void BatchLog::Load(const std::string& path) {
  { FileSource probe(path); }  // raises "<path> を開けません。" for a missing file
  if (log.Load(path, false) != TLog::LoadResult::Loaded || prompter.warnings > 0)
    throw ZError(msg::PathText(path) + SJ(" を最後まで読み込めませんでした。"));
}

std::unique_ptr<LogLock> LockForWriting(const std::string& path, const std::string& command) {
  return std::make_unique<LogLock>(path, "zurozi-cli " + command);
}

}  // namespace zurozi::cli
