// Opening a log for the batch commands that change it or search it.
#pragma once

#include <string>

#include "cli/CliSupport.h"
#include "common/Interaction.h"
#include "logstore/TLog.h"

namespace zurozi::cli {

// Loads the log; a missing, newer or damaged file is an error (its message has gone to
// stderr), so that a batch command never saves over a log it could not read whole.
void LoadWholeLog(TLog& log, const std::string& path, BatchPrompter& prompter);

// Loads the log when the file exists; otherwise starts an empty log that will be saved
// under that path.
void LoadOrStartLog(TLog& log, const std::string& path, BatchPrompter& prompter);

// The status panel of a batch run: nothing to show.
class NullStatusPanel : public StatusPanel {
 public:
  void set(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  void save() override { saved_ = text_; }
  void restore() override { text_ = saved_; }

 private:
  std::string text_, saved_;
};

}  // namespace zurozi::cli
