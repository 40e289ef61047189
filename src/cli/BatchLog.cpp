#include "cli/BatchLog.h"

#include <sys/stat.h>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

void LoadWholeLog(TLog& log, const std::string& path, BatchPrompter& prompter) {
  { FileSource probe(path); }  // raises "<path> を開けません。" for a missing file
  if (log.Load(path, false) != TLog::LoadResult::Loaded || prompter.warnings > 0)
    throw ZError(msg::PathText(path) + SJ(" を最後まで読み込めませんでした。"));
}

void LoadOrStartLog(TLog& log, const std::string& path, BatchPrompter& prompter) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    LoadWholeLog(log, path, prompter);
  } else {
    log.SetLogPath(path);
  }
}

}  // namespace zurozi::cli
