// Stand-ins that show nothing, for work that runs without an operator (fuzz targets,
// benchmarks, the batch tool): the wait message, the status panel, the event sounds, and a
// message box that takes the first button without showing anything.
#pragma once

#include <optional>
#include <string>

#include "common/Interaction.h"

namespace zurozi {

class NullWaitBox : public WaitBox {
 public:
  void show(const std::string&) override {}
  void hide() override {}
};

class NullStatusPanel : public StatusPanel {
 public:
  void set(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  void save() override { saved_ = text_; }
  void restore() override { text_ = saved_; }

 private:
  std::string text_, saved_;
};

class NullSoundEvents : public SoundEvents {
 public:
  void play(EventSound) override {}
};

class NullPrompter : public Prompter {
 public:
  Answer message(MsgType, MsgButtons buttons, const std::string&) override {
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return Answer::Yes;
      case MsgButtons::RetryIgnore: return Answer::Ignore;  // never a retry loop with nobody there
      case MsgButtons::CancelRetry: return Answer::Cancel;
      default: return Answer::Ok;
    }
  }
  std::optional<std::string> input(const std::string&, const std::string&,
                                   const std::string&) override {
    return std::nullopt;
  }
};

}  // namespace zurozi
