// How the core talks to the operator without knowing of windows. The UI hands the core Qt
// implementations of these; the tests hand it scripted fakes.
#pragma once

#include <optional>
#include <string>

namespace zurozi {

// The progress box: a caption, a range and the current position.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void start(const std::string& caption, int min, int max) = 0;
  virtual void progress(int pos) = 0;
  virtual void hide() = 0;
};

enum class MsgType { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryIgnore, CancelRetry };
enum class Answer { Ok, Cancel, Yes, No, Retry, Ignore };

// Every modal question of the system. Texts are CP932 bytes.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual Answer message(MsgType type, MsgButtons buttons, const std::string& text) = 0;
  // An input box; nothing when the operator cancels.
  virtual std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                           const std::string& text) = 0;
};

// One line of text shown while a file is read or written.
class WaitBox {
 public:
  virtual ~WaitBox() = default;
  virtual void show(const std::string& text) = 0;
  virtual void hide() = 0;
};

// The second panel of the main window's status bar, with one saved text for short notices.
class StatusPanel {
 public:
  virtual ~StatusPanel() = default;
  virtual void set(const std::string& text) = 0;
  virtual std::string text() const = 0;
  virtual void save() = 0;
  virtual void restore() = 0;
};

// The event sounds, numbered 0 to 10 as the settings file and the options dialog list them.
enum EventSound {
  SoundStart = 0, SoundEnd = 1, SoundFirstQso = 2, SoundUserHit = 3, SoundSupportHit = 4,
  SoundNotWkdCfm = 5, SoundNotCfm = 6, SoundSortEnd = 7, SoundImportEnd = 8,
  SoundExportEnd = 9, SoundResearchEnd = 10,
};
constexpr int kEventSoundCount = 11;

class SoundEvents {
 public:
  virtual ~SoundEvents() = default;
  virtual void play(EventSound sound) = 0;
};

// A progress box that shows nothing, for batch work.
class NullProgress : public Progress {
 public:
  void start(const std::string&, int, int) override {}
  void progress(int) override {}
  void hide() override {}
};

}  // namespace zurozi
