#include "logstore/AdifFields.h"

#include <algorithm>
#include <cstring>

namespace zurozi {

namespace {

const AdifFieldInfo kFields[kAdifFieldCount] = {
    {"CALL", "", false},
    {"QSO_DATE", "", false},
    {"TIME_ON", "", false},
    {"QSO_DATE_OFF", "", false},
    {"TIME_OFF", "", false},
    {"BAND", "", false},
    {"FREQ", "", false},
    {"MODE", "", false},
    {"SUBMODE", "", false},
    {"RST_SENT", "", false},
    {"RST_RCVD", "", false},
    {"TX_PWR", "", false},
    {"NAME", "NAME_INTL", false},
    {"QTH", "QTH_INTL", false},
    {"GRIDSQUARE", "", false},
    {"DXCC", "", false},
    {"STATE", "", false},
    {"CNTY", "", false},
    {"RIG", "RIG_INTL", true},
    {"QSL_SENT", "", false},
    {"QSL_RCVD", "", false},
    {"QSL_SENT_VIA", "", false},
    {"QSL_VIA", "", false},
    {"QSLMSG", "QSLMSG_INTL", true},
    {"COMMENT", "COMMENT_INTL", false},
    {"NOTES", "NOTES_INTL", true},
    {"MY_STATE", "", false},
    {"MY_CNTY", "", false},
    {"MY_CITY", "MY_CITY_INTL", false},
    {"MY_GRIDSQUARE", "", false},
    {"MY_RIG", "MY_RIG_INTL", true},
    {"MY_ANTENNA", "MY_ANTENNA_INTL", false},
    {"MY_DXCC", "", false},
};

// A name in upper case packed into three words, zero-padded: the key of the name table.
// No name this logbook keeps is longer.
struct NameKey {
  std::uint64_t w[3] = {0, 0, 0};
  bool operator==(const NameKey&) const = default;
};
constexpr std::size_t kMaxNameLength = sizeof(NameKey::w);

// Up to 8 bytes of a name as a little-endian word, zero-padded, read without looking past
// the name's end.
std::uint64_t LoadWord(const char* p, std::size_t n) {
  std::uint64_t word = 0;
  if (n >= 8) {
    std::memcpy(&word, p, 8);
  } else if (n >= 4) {  // two overlapping halves
    std::uint32_t head, tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    word = head | static_cast<std::uint64_t>(tail) << (8 * (n - 4));
  } else {
    for (std::size_t i = 0; i < n; ++i)
      word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  }
  return word;
}

// The ASCII lower-case letters of a word raised, eight bytes at once.
std::uint64_t RaiseWord(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t low = x & (0x7F * kOnes);
  const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;      // high bit: at least 'a'
  const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;  // high bit: past 'z'
  const std::uint64_t lower = fromA & ~pastZ & ~x & (0x80 * kOnes);
  return x - (lower >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

// False for a name too long to be one of ours.
bool PackUpper(std::string_view name, NameKey& key) {
  const std::size_t n = name.size();
  if (n > kMaxNameLength) return false;
  for (std::size_t i = 0; i * 8 < n; ++i)
    key.w[i] = RaiseWord(LoadWord(name.data() + i * 8, std::min<std::size_t>(n - i * 8, 8)));
  return true;
}

std::uint32_t HashOf(const NameKey& k) {
  std::uint64_t h = k.w[0] * 0x9E3779B97F4A7C15ull ^ k.w[1] * 0xC2B2AE3D27D4EB4Full ^
                    k.w[2] * 0x165667B19E3779F9ull;
  return static_cast<std::uint32_t>(h >> 40);
}

// Every plain and international name in an open-addressed table, looked up once per field
// of a file: one packing of the name and mostly one comparison of three words. The table
// is a small array of entry numbers over a short list of keys, so that it stays in the
// cache while an import streams hundreds of megabytes past it.
class NameTable {
 public:
  NameTable() {
    for (int i = 0; i < kAdifFieldCount; ++i) {
      Insert(kFields[i].name, {static_cast<AdifField>(i), false});
      if (!kFields[i].intlName.empty()) Insert(kFields[i].intlName, {static_cast<AdifField>(i), true});
    }
  }

  std::optional<AdifFieldName> Find(std::string_view name) const {
    NameKey key;
    if (name.empty() || !PackUpper(name, key)) return std::nullopt;
    for (std::uint32_t i = HashOf(key) & kMask; slots_[i]; i = (i + 1) & kMask)
      if (entries_[slots_[i] - 1].key == key) return entries_[slots_[i] - 1].value;
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kSize = 256, kMask = kSize - 1;
  static constexpr std::size_t kNames = 2 * kAdifFieldCount;
  struct Entry {
    NameKey key;
    AdifFieldName value{};
  };

  void Insert(std::string_view name, AdifFieldName value) {
    Entry& e = entries_[count_++];
    PackUpper(name, e.key);
    e.value = value;
    std::uint32_t i = HashOf(e.key) & kMask;
    while (slots_[i]) i = (i + 1) & kMask;
    slots_[i] = static_cast<std::uint8_t>(count_);
  }

  std::uint8_t slots_[kSize] = {};  // 1 + the entry's index; 0 for an empty slot
  Entry entries_[kNames];
  std::size_t count_ = 0;
};

const std::string kEmpty;

}  // namespace

const AdifFieldInfo& InfoOf(AdifField field) { return kFields[static_cast<int>(field)]; }

std::optional<AdifFieldName> FieldNamed(std::string_view name) {
  static const NameTable table;
  return table.Find(name);
}

void AdifRecord::Clear() {
  for (std::size_t i = 0; i < plain_.size(); ++i) {
    if (plainSet_ & (std::uint64_t{1} << i)) plain_[i].clear();
    if (intlSet_ & (std::uint64_t{1} << i)) intl_[i].clear();
  }
  plainSet_ = intlSet_ = 0;
  endedEarly = false;
}

void AdifRecord::Set(AdifField field, std::string_view value, bool intl) {
  Fresh(field, intl).assign(value.data(), value.size());
}

std::string& AdifRecord::Fresh(AdifField field, bool intl) {
  (intl ? intlSet_ : plainSet_) |= Bit(field);
  std::string& value = (intl ? intl_ : plain_)[Index(field)];
  value.clear();
  return value;
}

const std::string& AdifRecord::Get(AdifField field) const {
  if (HasIntl(field)) return intl_[Index(field)];
  if (HasPlain(field)) return plain_[Index(field)];
  return kEmpty;
}

}  // namespace zurozi
