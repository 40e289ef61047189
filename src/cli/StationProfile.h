// The few values of a station's settings file (CALL.INI) that the print commands need: the
// own-station texts, the mode lists, the per-band rigs and antennas, the card print options
// and the test-print record. Read plainly here; the program's own settings take them over.
#pragma once

#include <map>
#include <string>

#include "logstore/TLogItem.h"
#include "printing/PrintStation.h"

namespace zurozi::cli {

// A Windows profile file of CP932 text: [section] lines and key=value lines. Sections and
// keys compare without regard to ASCII case; a value in double quotes is read without them.
// A missing file reads as empty.
class ProfileFile {
 public:
  explicit ProfileFile(const std::string& path);
  std::string Read(const std::string& section, const std::string& key, const std::string& def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  bool HasSection(const std::string& section) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

printing::PrintStation ReadPrintStation(const ProfileFile& ini, const std::string& ownCall);

// The stored record of a section ("テスト印刷"): keys A0 to D1.
TLogItem ReadRecordSection(const ProfileFile& ini, const std::string& section);

}  // namespace zurozi::cli
