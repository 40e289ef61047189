// A log loaded for a batch command: no progress box, messages to stderr. A missing, newer or
// damaged file raises ZError (its message has gone to stderr), and reading leaves no copy of
// a damaged file behind.
#pragma once

#include <string>

#include "cli/CliSupport.h"
#include "logstore/TLog.h"

namespace zurozi::cli {

struct BatchLog {
  NullProgress progress;
  BatchPrompter prompter;
  TLog log{progress, prompter};

  BatchLog() = default;
  explicit BatchLog(const std::string& path) { Load(path); }
  void Load(const std::string& path);
};

}  // namespace zurozi::cli
