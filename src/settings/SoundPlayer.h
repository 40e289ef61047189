// Plays a WAV file for the event sounds. The Qt implementation comes with the application;
// tests hand in a scripted one.
#pragma once

#include <string>

namespace zurozi {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing the file (a UTF-8 file-system path) without waiting for it, without the
  // system's default sound when it cannot be played and without cutting off a sound that is
  // already playing. False when the start is refused.
  virtual bool start(const std::string& path) = 0;
};

}  // namespace zurozi
