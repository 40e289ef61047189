#include "logstore/AdifFields.h"

#include <cstring>

namespace zurozi {

namespace {

const AdifFieldInfo kFields[kAdifFieldCount] = {
    {"CALL", nullptr, false},
    {"QSO_DATE", nullptr, false},
    {"TIME_ON", nullptr, false},
    {"QSO_DATE_OFF", nullptr, false},
    {"TIME_OFF", nullptr, false},
    {"BAND", nullptr, false},
    {"FREQ", nullptr, false},
    {"MODE", nullptr, false},
    {"SUBMODE", nullptr, false},
    {"RST_SENT", nullptr, false},
    {"RST_RCVD", nullptr, false},
    {"TX_PWR", nullptr, false},
    {"NAME", "NAME_INTL", false},
    {"QTH", "QTH_INTL", false},
    {"GRIDSQUARE", nullptr, false},
    {"DXCC", nullptr, false},
    {"STATE", nullptr, false},
    {"CNTY", nullptr, false},
    {"RIG", "RIG_INTL", true},
    {"QSL_SENT", nullptr, false},
    {"QSL_RCVD", nullptr, false},
    {"QSL_SENT_VIA", nullptr, false},
    {"QSL_VIA", nullptr, false},
    {"QSLMSG", "QSLMSG_INTL", true},
    {"COMMENT", "COMMENT_INTL", false},
    {"NOTES", "NOTES_INTL", true},
    {"MY_STATE", nullptr, false},
    {"MY_CNTY", nullptr, false},
    {"MY_CITY", "MY_CITY_INTL", false},
    {"MY_GRIDSQUARE", nullptr, false},
    {"MY_RIG", "MY_RIG_INTL", true},
    {"MY_ANTENNA", "MY_ANTENNA_INTL", false},
    {"MY_DXCC", nullptr, false},
};

constexpr std::size_t kMaxNameLength = 32;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::uint32_t HashUpper(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(Upper(c))) * 16777619u;
  return h;
}

// Every plain and international name in an open-addressed table, looked up once per field
// of a file, so a million-record import does not compare against each name in turn.
class NameTable {
 public:
  NameTable() {
    for (int i = 0; i < kAdifFieldCount; ++i) {
      Insert(kFields[i].name, {static_cast<AdifField>(i), false});
      if (kFields[i].intlName) Insert(kFields[i].intlName, {static_cast<AdifField>(i), true});
    }
  }

  std::optional<AdifFieldName> Find(std::string_view name) const {
    if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
    for (std::uint32_t i = HashUpper(name) & kMask;; i = (i + 1) & kMask) {
      const Slot& s = slots_[i];
      if (!s.name) return std::nullopt;
      if (s.length == name.size() && SameUpper(s.name, name)) return s.value;
    }
  }

 private:
  static constexpr std::uint32_t kSize = 128, kMask = kSize - 1;
  struct Slot {
    const char* name = nullptr;
    std::size_t length = 0;
    AdifFieldName value{};
  };

  static bool SameUpper(const char* upper, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i)
      if (upper[i] != Upper(name[i])) return false;
    return true;
  }

  void Insert(const char* name, AdifFieldName value) {
    std::uint32_t i = HashUpper(name) & kMask;
    while (slots_[i].name) i = (i + 1) & kMask;
    slots_[i] = {name, std::strlen(name), value};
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
