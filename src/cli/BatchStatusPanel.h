// The second status panel of a batch run: it keeps its text and shows nothing.
#pragma once

#include <string>

#include "common/Interaction.h"

namespace zurozi::cli {

class BatchStatusPanel : public StatusPanel {
 public:
  void set(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  void save() override { saved_ = text_; }
  void restore() override { text_ = saved_; }

 private:
  std::string text_, saved_;
};

}  // namespace zurozi::cli
