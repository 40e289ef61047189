// Scripted stand-ins for the core's interfaces: the operator's answers come from a queue,
// the time is fixed, and everything shown is recorded for the test to look at.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Interaction.h"

namespace zurozi::testing {

class FakePrompter : public Prompter {
 public:
  struct Shown {
    MsgType type;
    MsgButtons buttons;
    std::string text;  // CP932
  };

  // Answers given in order; when the queue is empty the first button's answer is given.
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::vector<Shown> shown;
  std::vector<std::string> inputTexts;  // the text each input box was opened with (CP932)

  Answer message(MsgType type, MsgButtons buttons, const std::string& text) override;
  std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                   const std::string& text) override;

  // The messages shown, converted to UTF-8, for readable assertions.
  std::vector<std::string> ShownUtf8() const;
};

class FakeProgress : public Progress {
 public:
  struct Start {
    std::string caption;  // CP932
    int min, max;
  };
  std::vector<Start> starts;
  std::vector<int> positions;
  int hides = 0;
  bool visible = false;

  void start(const std::string& caption, int min, int max) override {
    starts.push_back({caption, min, max});
    visible = true;
  }
  void progress(int pos) override { positions.push_back(pos); }
  void hide() override {
    ++hides;
    visible = false;
  }
  std::vector<std::string> CaptionsUtf8() const;
};

class FakeClock : public Clock {
 public:
  DateTime local{2026, 12, 12, 21, 30, 0};
  DateTime now() const override { return local; }
  // JST is UTC plus 9 hours.
  DateTime nowUtc() const override;
};

class FakeWaitBox : public WaitBox {
 public:
  std::vector<std::string> texts;
  bool visible = false;
  void show(const std::string& text) override {
    texts.push_back(text);
    visible = true;
  }
  void hide() override { visible = false; }
};

class FakeStatusPanel : public StatusPanel {
 public:
  std::string current, saved;
  std::vector<std::string> history;
  void set(const std::string& text) override {
    current = text;
    history.push_back(text);
  }
  std::string text() const override { return current; }
  void save() override { saved = current; }
  void restore() override { current = saved; }
};

class FakeSoundEvents : public SoundEvents {
 public:
  std::vector<int> played;
  void play(EventSound sound) override { played.push_back(sound); }
};

}  // namespace zurozi::testing
