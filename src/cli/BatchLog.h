// A log loaded for a batch command: no progress box, messages to stderr. A missing, newer or
// damaged file raises ZError (its message has gone to stderr), and reading leaves no copy of
// a damaged file behind.
#pragma once

#include <memory>
#include <string>

#include "cli/CliSupport.h"
#include "logstore/TLog.h"
#include "station/LogLock.h"

namespace zurozi::cli {

struct BatchLog {
  NullProgress progress;
  BatchPrompter prompter;
  TLog log{progress, prompter};

  BatchLog() = default;
  explicit BatchLog(const std::string& path) { Load(path); }
  void Load(const std::string& path);
};

// The lock of a file the command is going to write, held until the returned object goes:
// take it before the load and keep it past the last save. Raises ZError naming the holder
// when another program or command writes that file.
std::unique_ptr<LogLock> LockForWriting(const std::string& path, const std::string& command);

}  // namespace zurozi::cli
