// The flag commands on one record of a view (the log list, the search result): the bit is
// toggled by the record's own rules, the log is marked modified, and the record's places are
// marked worked or confirmed again.
#pragma once

#include <cstdint>
#include <functional>

namespace zurozi {

class TLog;
class TLogItem;

// Marks the places of a QSO worked or confirmed after one of its flags changed.
using MarkQsoHook = std::function<void(const TLogItem&)>;

// The menu tags of the flag commands: 0 card received, 1 card sent, 2 deleted.
std::uint16_t FlagBitOfTag(int tag);

void ToggleRecordFlag(TLog& log, TLogItem& record, std::uint16_t bit, const MarkQsoHook& markQso);

}  // namespace zurozi
