/*
 * Drives loading, saving and copying of TSettings from constant tables of member pointers, so that
 * each key's name, member and default are given once and every operation walks the same rows.
 * LoadSettings reads each group through ProfileFile lookups, takes a list from its older per-list
 * section before the comma text of the list section, then pads the band lists and reads the item
 * indexes, the records and the grid values. SaveSettings writes the same groups, erases the older
 * list sections and quotes every comma text. Names written in UTF-8 are converted to CP932 before
 * use.
 */
#include "settings/TSettings.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "settings/GridSettings.h"
#include "settings/ProfileFile.h"
#include "settings/RecordSection.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

const char kEnvironment[] = "Environment";
const char kItemIndexs[] = "ItemIndexs";
// The per-band rig and antenna lists hold one item for each band slot.
constexpr std::size_t kBandSlots = 15;

// A missing key takes byDefault, not the member's current value.
struct BoolKey {
  const char* key;
  bool TSettings::*member;
  bool byDefault;
};

// The key strings are the names the file holds; renaming one makes existing files fall back to the
// default for that key.
constexpr BoolKey kBoolKeys[] = {
    {"RealTime", &TSettings::RealTime, true},       {"UseDefualt", &TSettings::UseDefualt, false},
    {"Gakushu", &TSettings::GakuShu, false},        {"EndTime", &TSettings::EndTime, false},
    {"TownOnly", &TSettings::TownOnly, false},      {"ImeHisName", &TSettings::ImeHisName, true},
    {"ImeCalledBy", &TSettings::ImeCalledBy, true}, {"ImeHisQTH", &TSettings::ImeHisQTH, true},
    {"ImeHisHome", &TSettings::ImeHisHome, true},   {"ImeHisRig", &TSettings::ImeHisRig, false},
    {"ImeHisAnt", &TSettings::ImeHisAnt, false},    {"ImeMyRig", &TSettings::ImeMyRig, false},
    {"ImeMyAnt", &TSettings::ImeMyAnt, false},      {"ImeMyQTH", &TSettings::ImeMyQTH, true},
    {"ImeRmks", &TSettings::ImeRmks, false},        {"ImeCardRmks", &TSettings::ImeCardRmks, true},
    {"ImeMemo", &TSettings::ImeMemo, true},
};

struct TextKey {
  const char* key;
  std::string TSettings::*member;
  const char* byDefault;  // the field's initial content
};

// The constructor copies these defaults into the members, and reads take the current value as
// default, so a missing key keeps them.
constexpr TextKey kModeKeys[] = {
    {"CW", &TSettings::EditCW, "CW,A1"},   {"AM", &TSettings::EditAM, "AM,A3,A3H"},
    {"SSB", &TSettings::EditSSB, "SSB,A3J"}, {"FM", &TSettings::EditFM, "FM,F3"},
    {"RTTY", &TSettings::EditRTTY, "RTTY"}, {"SSTV", &TSettings::EditSSTV, "SSTV"},
};

constexpr TextKey kBackupKeys[] = {
    {"Backup1", &TSettings::Backup1, ""},
    {"Backup2", &TSettings::Backup2, ""},
    {"Backup3", &TSettings::Backup3, ""},
};

constexpr TextKey kCardImageFolderKey{"CardImageFolder", &TSettings::CardImageFolder, ""};
constexpr TextKey kScanDeviceKey{"ScanDevice", &TSettings::ScanDevice, ""};

const char kDefaultExceptPreFix[] = "7K2,7L2,7M2,7N2,7K3,7L3,7M3,7N3,7K4,7L4,7M4,7N4";

// The own-station keys of "Environment" (keys in UTF-8, converted when used).
constexpr TextKey kOwnStationKeys[] = {
    {"当方名前", &TSettings::MyName, ""},
    {"当方住所", &TSettings::MyAddress, ""},
    {"当方JCCJCG", &TSettings::MyHomeJCCG, ""},
    {"当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", &TSettings::MyHomeGrid, ""},
};

struct ListKey {
  const char* key;
  TMyStrList TSettings::*member;
  const char* byDefault;     // comma text, UTF-8
  const char* olderSection;  // the section of the older layout, if any
  bool storesIndex;          // its ItemIndex is kept under "ItemIndexs"
};

constexpr ListKey kListKeys[] = {
    {"CalledBy", &TSettings::CalledBy, "ＣＱ,呼出,相手ＣＱ,相手呼出", nullptr, true},
    {"Freq", &TSettings::Freq, "1.9,3.5,3.8,7,10,14,18,21,24,28,50,144,430,1200,2400,5600",
     "Freq", true},
    {"EmType", &TSettings::EmType, "CW,AM,SSB,FM,RTTY,SSTV", "EmTypes", true},
    {"Rmks", &TSettings::Rmks, "", "Rmks", true},
    {"CardRmks", &TSettings::CardRmks, "", "CardRmks", true},
    {"MyRig", &TSettings::MyRig, "", "MyRig", true},
    {"MyAnt", &TSettings::MyAnt, "", "MyAnt", true},
    {"Rig", &TSettings::Rig, ",,,,,,,,,,,,,,", "Rigs", false},
    {"Ant", &TSettings::Ant, ",,,,,,,,,,,,,,", "Ants", false},
    {"OutRig", &TSettings::OutRig, ",,,,,,,,,,,,,,", "OutRigs", false},
    {"OutAnt", &TSettings::OutAnt, ",,,,,,,,,,,,,,", "OutAnts", false},
    {"CallHistory", &TSettings::CallHistory, "", "CallHistory", false},
    {"DateHistory", &TSettings::DateHistory, "", "DateHistory", false},
};

// The lists that are padded to kBandSlots items, on construction and after loading.
constexpr TMyStrList TSettings::*kBandLists[] = {&TSettings::Rig, &TSettings::Ant,
                                                 &TSettings::OutRig, &TSettings::OutAnt};

struct RecordKey {
  const char* section;  // UTF-8
  TLogItem TSettings::*member;
};

constexpr RecordKey kRecordSections[] = {
    {"既定値", &TSettings::DefaultRecord},
    {"複合条件", &TSettings::ConditionRecord},
    {"テスト印刷", &TSettings::TestPrintRecord},
};

// Converts a UTF-8 literal of these tables to the CP932 the profile holds, as a new string on each
// call.
std::string Sj(const char* utf8) { return text::Utf8ToCp932(utf8); }
const std::string& SoundSection() { return SJ("サウンド"); }
const std::string& ListSection() { return SJ("一覧表項目"); }

}  // namespace

// Before any load, the mode lists hold their table defaults and each band list holds 15 empty
// items.
TSettings::TSettings() : ExceptPreFix(kDefaultExceptPreFix) {
  for (const TextKey& k : kModeKeys) this->*k.member = k.byDefault;
  for (auto member : kBandLists) (this->*member).Items.resize(kBandSlots);
}

// In the order the ModeLists aggregate takes them: CW, SSB, AM, FM, RTTY, SSTV.
ModeLists TSettings::ModeLists() const {
  return {EditCW, EditSSB, EditAM, EditFM, EditRTTY, EditSSTV};
}

void TSettings::LoadSettings(const ProfileFile& ini) {
  for (const BoolKey& k : kBoolKeys) this->*k.member = ini.ReadBool(kEnvironment, k.key, k.byDefault);
  // Upper-cased after reading, so the member is upper case whatever the file holds.
  ExceptPreFix = text::UpperAscii(ini.ReadString(kEnvironment, "ExceptPreFix", ExceptPreFix));
  // A stored 5000 becomes 3600 and -5 becomes 0; a value that does not convert keeps the current
  // one.
  AutoSaveInt = std::clamp(ini.ReadInteger(kEnvironment, "AutoSave", AutoSaveInt), 0, 3600);
  for (const TextKey& k : kModeKeys)
    this->*k.member = text::UpperAscii(ini.ReadString(kEnvironment, k.key, this->*k.member));
  for (const TextKey& k : kBackupKeys)
    this->*k.member = ini.ReadString(kEnvironment, k.key, this->*k.member);
  // The two single keys, read the same way as the groups above.
  for (const TextKey& k : {kCardImageFolderKey, kScanDeviceKey})
    this->*k.member = ini.ReadString(kEnvironment, k.key, this->*k.member);

  for (int i = 0; i < kEventSoundCount; ++i)
    SoundFiles[i] = ini.ReadString(SoundSection(), EventSoundKey(i), "");

  // The own-station key names are Japanese and are converted to CP932 before lookup; a missing key
  // gives empty text.
  for (const TextKey& k : kOwnStationKeys) this->*k.member = ini.ReadString(kEnvironment, Sj(k.key), "");
  MyHomeJCCG = text::UpperAscii(MyHomeJCCG);
  MyHomeGrid = text::UpperAscii(MyHomeGrid);

  // The older layout kept each list in a section of its own, one item per key.
  for (const ListKey& k : kListKeys) {
    TMyStrList& list = this->*k.member;
    // Every list is emptied first; a list whose older section gave no items stays empty and is
    // read from the list section below.
    list.Items.clear();
    if (!k.olderSection) continue;
    for (const std::string& key : ini.ReadSectionKeys(k.olderSection))
      list.Items.push_back(ini.ReadString(k.olderSection, key, ""));
  }
  // A pick list is read whole, however long: a cut one would lose its last items.
  for (const ListKey& k : kListKeys) {
    TMyStrList& list = this->*k.member;
    // An older section that exists but holds no keys also falls through to the comma text here.
    if (list.Items.empty())
      list.SetCommaText(ini.ReadString(ListSection(), k.key, Sj(k.byDefault),
                                       std::numeric_limits<std::size_t>::max()));
  }
  // The rig and antenna table shows one item per band slot; a short stored list is filled
  // up with empty items so that no slot lies outside it.
  for (auto member : kBandLists)
    if ((this->*member).Items.size() < kBandSlots) (this->*member).Items.resize(kBandSlots);

  for (const ListKey& k : kListKeys) {
    TMyStrList& list = this->*k.member;
    // A missing index keeps the current value, with no range check; SelectedIndex gives -1 for one
    // outside Items.
    if (k.storesIndex) list.ItemIndex = ini.ReadInteger(kItemIndexs, k.key, list.ItemIndex);
  }
  // Fields missing from a record section keep the record's current values.
  for (const RecordKey& r : kRecordSections) ReadRecordSection(ini, Sj(r.section), this->*r.member);
  LoadGridSettings(ini, Grid);
}

void TSettings::SaveSettings(ProfileFile& ini) const {
  for (const BoolKey& k : kBoolKeys) ini.WriteBool(kEnvironment, k.key, this->*k.member);
  // WriteText keeps blanks at either end through the next load.
  ini.WriteText(kEnvironment, "ExceptPreFix", ExceptPreFix);
  ini.WriteInteger(kEnvironment, "AutoSave", AutoSaveInt);
  for (const TextKey& k : kModeKeys) ini.WriteText(kEnvironment, k.key, this->*k.member);
  for (const TextKey& k : kBackupKeys) ini.WriteText(kEnvironment, k.key, this->*k.member);
  for (int i = 0; i < kEventSoundCount; ++i) ini.WriteText(SoundSection(), EventSoundKey(i), SoundFiles[i]);
  for (const TextKey& k : kOwnStationKeys) ini.WriteText(kEnvironment, Sj(k.key), this->*k.member);
  for (const TextKey& k : {kCardImageFolderKey, kScanDeviceKey})
    ini.WriteText(kEnvironment, k.key, this->*k.member);

  for (const ListKey& k : kListKeys)
    if (k.olderSection) ini.EraseSection(k.olderSection);
  for (const ListKey& k : kListKeys)
    ini.WriteQuoted(ListSection(), k.key, (this->*k.member).CommaText());
  for (const ListKey& k : kListKeys)
    if (k.storesIndex) ini.WriteInteger(kItemIndexs, k.key, (this->*k.member).ItemIndex);

  for (const RecordKey& r : kRecordSections) WriteRecordSection(ini, Sj(r.section), this->*r.member);
  SaveGridSettings(ini, Grid);
}

// An unreadable or non-profile file raises before any member changes; a missing file loads as if
// every key were missing.
void TSettings::LoadSettingsFile(const std::string& path) { LoadSettings(ProfileFile(path)); }

void TSettings::SaveSettingsFile(const std::string& path) const {
  // The existing file is read first, so sections and comments SaveSettings does not touch are
  // written back as they were.
  ProfileFile ini(path);
  SaveSettings(ini);
  // An existing file whose values all matched is not rewritten.
  ini.UpdateFile();
}

void TSettings::Assign(const TSettings& source) {
  // Copying onto itself returns at once.
  if (this == &source) return;
  for (const BoolKey& k : kBoolKeys) this->*k.member = source.*k.member;
  ExceptPreFix = source.ExceptPreFix;
  AutoSaveInt = source.AutoSaveInt;
  for (const TextKey& k : kModeKeys) this->*k.member = source.*k.member;
  for (const TextKey& k : kBackupKeys) this->*k.member = source.*k.member;
  // Of the two single text keys, only the card image folder is copied; ScanDevice keeps its value.
  CardImageFolder = source.CardImageFolder;
  SoundFiles = source.SoundFiles;
  for (const TextKey& k : kOwnStationKeys) this->*k.member = source.*k.member;
}

}  // namespace zurozi
