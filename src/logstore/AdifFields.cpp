#include "logstore/AdifFields.h"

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

constexpr std::size_t kMaxNameLength = 32;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A hash of the length and a few characters, the letters raised when `raise` is set:
// cheap, and enough to spread the forty-odd names the table holds.
template <bool raise>
std::uint32_t HashOf(std::string_view name) {
  const auto at = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(raise ? Upper(name[i]) : name[i]));
  };
  const std::size_t n = name.size();
  const std::uint32_t h = static_cast<std::uint32_t>(n) * 0x9E3779B1u ^ at(0) ^ (at(n - 1) << 7) ^
                          (at(n / 2) << 14) ^ (at(n / 3) << 21);
  return (h ^ (h >> 16)) * 0x45D9F3Bu >> 8;
}

bool HasLowerCase(std::string_view name) {
  for (char c : name)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

// Every plain and international name in an open-addressed table, looked up once per field
// of a file, so a million-record import does not compare against each name in turn.
class NameTable {
 public:
  NameTable() {
    for (int i = 0; i < kAdifFieldCount; ++i) {
      Insert(kFields[i].name, {static_cast<AdifField>(i), false});
      if (!kFields[i].intlName.empty()) Insert(kFields[i].intlName, {static_cast<AdifField>(i), true});
    }
  }

  std::optional<AdifFieldName> Find(std::string_view name) const {
    if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
    // Files mostly write the names in upper case, as the table holds them: an exact
    // comparison first, the case folded only for a name that has lower-case letters.
    for (std::uint32_t i = HashOf<false>(name) & kMask; slots_[i].name; i = (i + 1) & kMask)
      if (slots_[i].length == name.size() && std::memcmp(slots_[i].name, name.data(), name.size()) == 0)
        return slots_[i].value;
    if (!HasLowerCase(name)) return std::nullopt;
    for (std::uint32_t i = HashOf<true>(name) & kMask; slots_[i].name; i = (i + 1) & kMask)
      if (slots_[i].length == name.size() && SameUpper(slots_[i].name, name)) return slots_[i].value;
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kSize = 256, kMask = kSize - 1;
  struct Slot {
    const char* name = nullptr;  // points into the field table
    std::size_t length = 0;
    AdifFieldName value{};
  };

  static bool SameUpper(const char* upper, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i)
      if (upper[i] != Upper(name[i])) return false;
    return true;
  }

  void Insert(std::string_view name, AdifFieldName value) {
    std::uint32_t i = HashOf<false>(name) & kMask;
    while (slots_[i].name) i = (i + 1) & kMask;
    slots_[i] = {name.data(), name.size(), value};
  }

  Slot slots_[kSize];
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
