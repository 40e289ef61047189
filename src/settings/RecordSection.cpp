/*
 * Maps the 32 record keys to TLogItem members through kKeys, a table of member pointers, so
 * reading and writing walk the same rows in the same order. Each row sets either the text pointer
 * or the number pointer, and the loops take the number member when text is null. Reads keep the
 * record's current value for a missing key. Writes store text fields with WriteText, so blanks at
 * either end and enclosing quotes survive a later read, and the three number fields as decimal.
 */
#include "settings/RecordSection.h"

#include <iterator>
#include <cstdint>

#include "logstore/TLogItem.h"
#include "settings/ProfileFile.h"

namespace zurozi {

namespace {
// One key: a text field, or one of the three number fields.
struct RecordKey {
  const char* key;
  std::string TLogItem::*text;
  std::uint16_t TLogItem::*number;
};

constexpr RecordKey kKeys[] = {
    {"A0", &TLogItem::JstUtc, nullptr},   {"A1", &TLogItem::Cross, nullptr},
    {"A2", &TLogItem::Stroke, nullptr},   {"A3", &TLogItem::MyStroke, nullptr},
    {"A4", &TLogItem::HisRst, nullptr},   {"A5", &TLogItem::MyRst, nullptr},
    {"A6", &TLogItem::EmType, nullptr},   {"A7", &TLogItem::OutPut, nullptr},
    {"A8", &TLogItem::StaTime, nullptr},  {"A9", &TLogItem::EndTime, nullptr},
    {"B0", &TLogItem::Call, nullptr},     {"B1", &TLogItem::JCCG, nullptr},
    {"B2", &TLogItem::Grid, nullptr},     {"B3", &TLogItem::Manager, nullptr},
    {"B4", &TLogItem::MyJCCG, nullptr},   {"B5", &TLogItem::MyGrid, nullptr},
    {"B6", &TLogItem::Freq, nullptr},     {"B7", &TLogItem::Date, nullptr},
    {"B8", &TLogItem::HisName, nullptr},  {"B9", nullptr, &TLogItem::QslRoute},
    {"C0", nullptr, &TLogItem::QslFlags}, {"C1", nullptr, &TLogItem::QrpFlags},
    {"C2", &TLogItem::HisQTH, nullptr},   {"C3", &TLogItem::HisHome, nullptr},
    {"C4", &TLogItem::MyQTH, nullptr},    {"C5", &TLogItem::HisRig, nullptr},
    {"C6", &TLogItem::HisAnt, nullptr},   {"C7", &TLogItem::MyRig, nullptr},
    {"C8", &TLogItem::MyAnt, nullptr},    {"C9", &TLogItem::Rmks, nullptr},
    {"D0", &TLogItem::CardRmks, nullptr}, {"D1", &TLogItem::CalledBy, nullptr},
};
// Keeps the table at its key set: A0 to A9, B0 to B9, C0 to C9, then D0 and D1.
static_assert(std::size(kKeys) == 32);
}  // namespace

void ReadRecordSection(const ProfileFile& ini, std::string_view section, TLogItem& record) {
  for (const RecordKey& k : kKeys) {
    if (k.text)
      record.*k.text = ini.ReadString(section, k.key, record.*k.text);
    else
      record.*k.number = static_cast<std::uint16_t>(ini.ReadInteger(section, k.key, record.*k.number));
  }
}

void WriteRecordSection(ProfileFile& ini, std::string_view section, const TLogItem& record) {
  for (const RecordKey& k : kKeys) {
    if (k.text)
      ini.WriteText(section, k.key, record.*k.text);
    else
      ini.WriteInteger(section, k.key, record.*k.number);
  }
}

}  // namespace zurozi
