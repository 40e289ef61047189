/*
 * Reads a profile file into a map from sections to key/value maps, normalising names so lookups
 * ignore ASCII case and surrounding spaces. Read returns the caller's default when the section or
 * key is absent, and ReadBool builds on it. ReadPrintStation and ReadRecordSection fill their
 * results only through Read.
 */
#include "cli/StationProfile.h"

#include <fstream>
#include <sstream>

#include "logstore/DateTimeText.h"
#include "text/CommaText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {
// Section and key names are compared after this normalisation, so " rig " and "RIG" are the same
// key.
std::string Key(const std::string& s) { return text::UpperAscii(text::TrimSpaces(s)); }
}  // namespace

ProfileFile::ProfileFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, section;
  while (std::getline(in, line)) {
    // After getline, lines of a CRLF file still end in '\r'; dropping it keeps values and the ']'
    // test exact.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = text::TrimSpaces(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      section = Key(trimmed.substr(1, trimmed.size() - 2));
      // Touching the map entry records an empty section too, so HasSection still finds it.
      sections_[section];
      continue;
    }
    const std::size_t eq = line.find('=');
    // Lines without '=' are ignored. Key lines before any section header go into the section with
    // the empty name.
    if (eq == std::string::npos) continue;
    std::string value = text::TrimSpaces(line.substr(eq + 1));
    // Quotes are stripped only after trimming and only when both ends are quotes, so "a b" in
    // quotes reads as a b, and a lone quote stays.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    sections_[section].emplace(Key(line.substr(0, eq)), value);  // the first of equal keys
  }
}

std::string ProfileFile::Read(const std::string& section, const std::string& key,
                              const std::string& def) const {
  auto s = sections_.find(Key(section));
  if (s == sections_.end()) return def;
  auto k = s->second.find(Key(key));
  return k == s->second.end() ? def : k->second;
}

bool ProfileFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  const std::string v = Read(section, key, "");
  return v.empty() ? def : ParseDecimal(v) != 0;
}

bool ProfileFile::HasSection(const std::string& section) const {
  return sections_.count(Key(section)) != 0;
}

printing::PrintStation ReadPrintStation(const ProfileFile& ini, const std::string& ownCall) {
  printing::PrintStation st;
  st.OwnCall = ownCall;
  const std::string env = "Environment";
  st.MyName = ini.Read(env, SJ("当方名前"), "");
  st.MyAddress = ini.Read(env, SJ("当方住所"), "");
  st.MyHomeJCCG = ini.Read(env, SJ("当方JCCJCG"), "");
  st.MyHomeGrid = ini.Read(env, SJ("当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ"), "");
  const char* modeKeys[printing::kModeListCount] = {"CW", "SSB", "AM", "FM", "RTTY", "SSTV"};
  for (int i = 0; i < printing::kModeListCount; ++i)
    st.ModeLists[i] = ini.Read(env, modeKeys[i], st.ModeLists[i]);
  const std::string lists = SJ("一覧表項目");
  // Fourteen commas, that is fifteen empty fields.
  const std::string empty15 = ",,,,,,,,,,,,,,";
  st.Rig = text::SplitCommaText(ini.Read(lists, "Rig", empty15));
  st.Ant = text::SplitCommaText(ini.Read(lists, "Ant", empty15));
  st.OutRig = text::SplitCommaText(ini.Read(lists, "OutRig", empty15));
  st.OutAnt = text::SplitCommaText(ini.Read(lists, "OutAnt", empty15));
  return st;
}

TLogItem ReadRecordSection(const ProfileFile& ini, const std::string& section) {
  TLogItem r;
  std::string TLogItem::*const strings[] = {
      &TLogItem::JstUtc,  &TLogItem::Cross,   &TLogItem::Stroke,  &TLogItem::MyStroke,
      &TLogItem::HisRst,  &TLogItem::MyRst,   &TLogItem::EmType,  &TLogItem::OutPut,
      &TLogItem::StaTime, &TLogItem::EndTime, &TLogItem::Call,    &TLogItem::JCCG,
      &TLogItem::Grid,    &TLogItem::Manager, &TLogItem::MyJCCG,  &TLogItem::MyGrid,
      &TLogItem::Freq,    &TLogItem::Date,    &TLogItem::HisName, nullptr,
      nullptr,            nullptr,            &TLogItem::HisQTH,  &TLogItem::HisHome,
      &TLogItem::MyQTH,   &TLogItem::HisRig,  &TLogItem::HisAnt,  &TLogItem::MyRig,
      &TLogItem::MyAnt,   &TLogItem::Rmks,    &TLogItem::CardRmks, &TLogItem::CalledBy};
  std::uint16_t* const numbers[] = {&r.QslRoute, &r.QslFlags, &r.QrpFlags};  // B9, C0, C1
  // The letter is 'A' + i / 10 and the digit is i % 10. So index 0 is A0, 19 is B9 and 31 is D1.
  for (int i = 0; i < static_cast<int>(std::size(strings)); ++i) {
    const std::string key = std::string(1, static_cast<char>('A' + i / 10)) + char('0' + i % 10);
    if (strings[i]) r.*strings[i] = ini.Read(section, key, r.*strings[i]);
    else *numbers[i - 19] = static_cast<std::uint16_t>(ParseDecimal(ini.Read(section, key, "0")));
  }
  return r;
}

}  // namespace zurozi::cli
