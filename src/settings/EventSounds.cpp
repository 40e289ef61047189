/*
 * Holds the table of event keys and captions and plays event sounds through a SoundPlayer. A start
 * that the player refuses puts the file on a queue. PlayPendingSound retries only the front entry.
 * It takes that entry off once it starts, or once a file that cannot be read has been refused
 * kMissingFileTries times.
 */
#include "settings/EventSounds.h"

#include <unistd.h>

#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
struct EventName {
  const char* key;
  const char* captionUtf8;
};

// The position in this table is the event's index, shared by its key, its caption and its file.
constexpr EventName kEvents[kEventSoundCount] = {
    {"ZuroziStart", "DADEDO95 起動"},
    {"ZuroziEnd", "DADEDO95 終了"},
    {"FirstQSO", "初めての交信"},
    {"UserHit", "ユーザー局"},
    {"SupportHit", "サポート局"},
    {"NotWkdCfm", "未Wkd/Cfm"},
    {"NotCfm", "未Cfm(Wkd済み)"},
    {"SortEnd", "並び替え終了"},
    {"InportEnd", "ｲﾝﾎﾟｰﾄ終了"},
    {"ExportEnd", "ｴｸｽﾎﾟｰﾄ終了"},
    {"ReserchEnd", "Wkd/Cfmの再調査終了"},
};

template <typename Make>
const std::string& FromTable(int index, Make make) {
  // Each lambda type makes its own instantiation of the template, so keys and captions get
  // separate static tables, each built once on its first call.
  static const std::array<std::string, kEventSoundCount> table = [&] {
    std::array<std::string, kEventSoundCount> out;
    for (int i = 0; i < kEventSoundCount; ++i) out[i] = make(kEvents[i]);
    return out;
  }();
  // An index out of range gives a reference to an empty string that lives as long as the program.
  static const std::string none;
  return index >= 0 && index < kEventSoundCount ? table[index] : none;
}
}  // namespace

const std::string& EventSoundKey(int index) {
  return FromTable(index, [](const EventName& e) { return std::string(e.key); });
}

const std::string& EventSoundCaption(int index) {
  return FromTable(index, [](const EventName& e) { return text::Utf8ToCp932(e.captionUtf8); });
}

bool EventSoundQueue::TryStart(Waiting& sound) {
  std::string path = text::Cp932ToUtf8(sound.file);
  if (player_.start(path)) return true;
  // Only refusals of a file that cannot be read are counted; a readable file that is refused stays
  // at the front until it starts.
  if (::access(path.c_str(), R_OK) != 0) ++sound.missingTries;
  return false;
}

void EventSoundQueue::PlayEventSound(int index) {
  if (!files_ || index < 0 || index >= kEventSoundCount || (*files_)[index].empty()) return;
  // The file name is copied, so a later edit of the settings does not change a sound already
  // waiting.
  Waiting sound{(*files_)[index]};
  if (!TryStart(sound)) queue_.push_back(std::move(sound));
}

void EventSoundQueue::PlayPendingSound() {
  if (queue_.empty()) return;
  Waiting& first = queue_.front();
  // One attempt per call, and only for the first waiting file.
  if (TryStart(first) || first.missingTries >= kMissingFileTries) queue_.pop_front();
}

std::vector<std::string> EventSoundQueue::Pending() const {
  std::vector<std::string> out;
  for (const Waiting& w : queue_) out.push_back(w.file);
  return out;
}

}  // namespace zurozi
