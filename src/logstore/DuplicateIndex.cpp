#include "logstore/DuplicateIndex.h"

#include <optional>
#include <string_view>

#include "logstore/AdifBands.h"
#include "logstore/AdifMapping.h"
#include "logstore/AdifModes.h"

namespace zurozi {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// What two records must share to be the same QSO.
struct Identity {
  explicit Identity(const TLogItem& item)
      : minute(UtcStartMinute(item)), band(BandOfLogFrequency(item.Freq).band) {
    if (const auto adif = AdifModeOf(item.EmType)) mode = adif->mode;
  }
  std::optional<long> minute;    // nothing: the date and time compare as written
  const AdifBand* band;          // nullptr: the frequency compares as written
  const char* mode = nullptr;    // nullptr: the mode compares as written
};

class Fnv {
 public:
  void Byte(unsigned char c) { h_ = (h_ ^ c) * 1099511628211ull; }
  void Part(std::string_view s) {
    for (char c : s) Byte(static_cast<unsigned char>(Upper(c)));
  }
  void Text(std::string_view s) {
    Part(s);
    Byte(0x1F);
  }
  void Number(long n) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(n >> (8 * i)));
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

bool SameUpper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

bool SameText(const char* a, const char* b) {
  return a == b || (a && b && std::string_view(a) == std::string_view(b));
}

}  // namespace

DuplicateIndex::DuplicateIndex(const TLog& log) {
  for (std::size_t i = 0; i < log.Count(); ++i)
    if (!log.Get(i)->IsDeleted()) AddIfNew(*log.Get(i));
}

// Only the call and the start go into the hash: records that share both are few, and only
// those are compared band and mode, so the hash of a million records stays cheap.
std::uint64_t DuplicateIndex::HashOf(const TLogItem& item) {
  Fnv h;
  // The bytes of WorkedCall(item), without building it.
  if (!item.Cross.empty()) {
    h.Part(item.Cross);
    h.Byte('/');
  }
  h.Part(item.Call);
  if (!item.Stroke.empty()) {
    h.Byte('/');
    h.Part(item.Stroke);
  }
  h.Byte(0x1F);
  if (const auto minute = UtcStartMinute(item)) {
    h.Number(*minute);
  } else {
    h.Text(item.Date);
    h.Text(item.StaTime);
  }
  return h.Value();
}

bool DuplicateIndex::SameQso(const TLogItem& a, const TLogItem& b) {
  if (!SameUpper(WorkedCall(a), WorkedCall(b))) return false;
  const Identity x(a), y(b);
  if (x.minute != y.minute) return false;
  if (!x.minute && (a.Date != b.Date || a.StaTime != b.StaTime)) return false;
  if (x.band != y.band || (!x.band && !SameUpper(a.Freq, b.Freq))) return false;
  return SameText(x.mode, y.mode) && (x.mode || SameUpper(a.EmType, b.EmType));
}

void DuplicateIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (!s.item) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].item) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

void DuplicateIndex::Prefetch(std::uint64_t hash) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

bool DuplicateIndex::AddIfNew(const TLogItem& item, std::uint64_t hash) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i].item; i = (i + 1) & mask)
    if (slots_[i].hash == hash && SameQso(*slots_[i].item, item)) return false;
  slots_[i] = {hash, &item};
  ++count_;
  return true;
}

}  // namespace zurozi
