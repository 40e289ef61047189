/*
 * Tests the event sounds: the settings key and caption for each event number, and the queue that
 * hands sound files to a player and keeps those the player refuses. FakeSoundPlayer records every
 * path it is asked to start and accepts one only while busy is false. Tests use it to hold sounds
 * back, then release them one PlayPendingSound call at a time. Pending() shows the queued paths in
 * order, and the tests compare it after each step.
 */
#include "settings/EventSounds.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Refuses a start while busy is set, records every start it is asked for.
class FakeSoundPlayer : public SoundPlayer {
 public:
  bool busy = false;
  std::vector<std::string> asked, played;
  bool start(const std::string& path) override {
    asked.push_back(path);
    if (busy) return false;
    played.push_back(path);
    return true;
  }
};

TEST(EventSounds, KeysAndCaptionsFollowTheEventNumbers) {
  EXPECT_EQ(EventSoundKey(SoundStart), "ZuroziStart");
  EXPECT_EQ(EventSoundKey(SoundImportEnd), "InportEnd");
  EXPECT_EQ(EventSoundKey(SoundResearchEnd), "ReserchEnd");
  EXPECT_EQ(text::Cp932ToUtf8(EventSoundCaption(SoundNotCfm)), "未Cfm(Wkd済み)");
  // A number with no event, here 11, gives an empty key.
  EXPECT_EQ(EventSoundKey(11), "");
}

TEST(EventSounds, EmptyNamePlaysAndQueuesNothing) {
  EventSoundFiles files;
  FakeSoundPlayer player;
  EventSoundQueue sounds(files, player);
  player.busy = true;
  // An event with no file set, and the numbers -1 and kEventSoundCount, reach neither the player
  // nor the queue, even while the player is busy.
  sounds.PlayEventSound(SoundFirstQso);
  sounds.PlayEventSound(-1);
  sounds.PlayEventSound(kEventSoundCount);
  EXPECT_TRUE(player.asked.empty());
  EXPECT_TRUE(sounds.Pending().empty());
}

TEST(EventSounds, RefusedSoundsWaitInOrderForIdleMoments) {
  TempDir dir;
  EventSoundFiles files;
  files[SoundFirstQso] = dir / "first.wav";
  files[SoundUserHit] = dir / "user.wav";
  WriteFile(files[SoundFirstQso], "RIFF");
  WriteFile(files[SoundUserHit], "RIFF");
  FakeSoundPlayer player;
  EventSoundQueue sounds(files, player);

  player.busy = true;
  sounds.PlayEventSound(SoundFirstQso);
  sounds.PlayEventSound(SoundUserHit);
  // A readable file is kept however often its start is refused.
  for (int i = 0; i < 10; ++i) sounds.PlayPendingSound();
  EXPECT_EQ(sounds.Pending(), (std::vector<std::string>{files[SoundFirstQso], files[SoundUserHit]}));

  player.busy = false;
  // Each call starts only the front entry: the first plays first.wav and leaves user.wav queued,
  // and a call on the empty queue does nothing.
  sounds.PlayPendingSound();
  EXPECT_EQ(sounds.Pending(), std::vector<std::string>{files[SoundUserHit]});
  sounds.PlayPendingSound();
  sounds.PlayPendingSound();
  EXPECT_TRUE(sounds.Pending().empty());
  EXPECT_EQ(player.played, (std::vector<std::string>{files[SoundFirstQso], files[SoundUserHit]}));
}

TEST(EventSounds, MissingFileIsDroppedSoTheNextOnePlays) {
  TempDir dir;
  EventSoundFiles files;
  files[SoundSortEnd] = dir / "missing.wav";
  files[SoundExportEnd] = dir / "export.wav";
  WriteFile(files[SoundExportEnd], "RIFF");
  FakeSoundPlayer player;
  player.busy = true;  // the player refuses the missing file as it would any file
  EventSoundQueue sounds(files, player);
  sounds.PlayEventSound(SoundSortEnd);
  sounds.PlayEventSound(SoundExportEnd);
  // After kMissingFileTries refused attempts the missing file is gone. The readable export file
  // behind it is still queued and plays once the player accepts.
  for (int i = 0; i < EventSoundQueue::kMissingFileTries; ++i) sounds.PlayPendingSound();
  EXPECT_EQ(sounds.Pending(), std::vector<std::string>{files[SoundExportEnd]});
  player.busy = false;
  sounds.PlayPendingSound();
  EXPECT_EQ(player.played, std::vector<std::string>{files[SoundExportEnd]});
}

}  // namespace
}  // namespace zurozi
