// A QSO record stored under a section of the settings file with the keys "A0" to "D1": the
// default record, the multi-condition template and the test-print record. The memo and the
// card images are not stored.
#pragma once

#include <string_view>

namespace zurozi {

class ProfileFile;
class TLogItem;

// Each field from its key, the field's current value as the default.
void ReadRecordSection(const ProfileFile& ini, std::string_view section, TLogItem& record);
// Every key, in the order A0, A1, ... D1.
void WriteRecordSection(ProfileFile& ini, std::string_view section, const TLogItem& record);

}  // namespace zurozi
