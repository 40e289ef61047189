// The event sounds: the eleven events, their keys in section "サウンド" and their captions,
// and the playing of an event's WAV file with a queue for sounds whose start was refused
// (another sound still playing), retried at idle moments.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "settings/SoundPlayer.h"

namespace zurozi {

// The WAV file name (CP932) of each event; empty for no sound.
using EventSoundFiles = std::array<std::string, kEventSoundCount>;

// "ZuroziStart", "ZuroziEnd", "FirstQSO" ... "ReserchEnd".
const std::string& EventSoundKey(int index);
// The caption of the options dialog's event list, CP932.
const std::string& EventSoundCaption(int index);

class EventSoundQueue : public SoundEvents {
 public:
  // A file that is missing or unreadable is dropped after this many refused starts, so that
  // it never holds up the sounds queued after it.
  static constexpr int kMissingFileTries = 3;

  // Plays the live file names (the settings' own array, so that edits apply at once).
  EventSoundQueue(const EventSoundFiles& files, SoundPlayer& player)
      : files_(&files), player_(player) {}
  // Plays nothing until it is given the live file names.
  explicit EventSoundQueue(SoundPlayer& player) : player_(player) {}
  void SetFiles(const EventSoundFiles& files) { files_ = &files; }

  // Starts the event's file; an empty name plays and queues nothing; a refused start queues
  // the file. Indexes outside 0-10 do nothing.
  void PlayEventSound(int index);
  // At an idle moment: starts the first waiting file and takes it off the queue when it
  // started.
  void PlayPendingSound();
  void play(EventSound sound) override { PlayEventSound(sound); }

  // The waiting file names, first to play first.
  std::vector<std::string> Pending() const;

 private:
  struct Waiting {
    std::string file;  // CP932, as in the settings
    int missingTries = 0;
  };
  // True when the file started; counts a refusal of a file that cannot be read.
  bool TryStart(Waiting& sound);

  const EventSoundFiles* files_ = nullptr;
  SoundPlayer& player_;
  std::deque<Waiting> queue_;
};

}  // namespace zurozi
