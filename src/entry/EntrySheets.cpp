/*
 * Keeps the sheet list and its selected index consistent through adds, removals and log rebuilds,
 * and builds each tab's label from its 1-based position and name.
 */
#include "entry/EntrySheets.h"

#include <cstdio>

#include "logstore/TLog.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
constexpr std::size_t kTabNameBytes = 8;

// The log position of the record, looked for at its last known place first; -1 when the
// record is no longer in the log.
long PositionInLog(const TLog& log, const TLogItem* record, std::size_t lastSeen) {
  // The last known index is tried first, so a record that did not move costs one comparison;
  // otherwise the whole log is scanned.
  if (log.Get(lastSeen) == record) return static_cast<long>(lastSeen);
  for (std::size_t i = 0; i < log.Count(); ++i)
    if (log.Get(i) == record) return static_cast<long>(i);
  return -1;
}
}  // namespace

std::string SheetTabLabel(std::size_t position, std::string_view name) {
  char number[32];
  // Position 3 with name "JA1ABCDEFG" gives "(&3)JA1ABCDE"; position 12 gives "(12)" with no
  // accelerator.
  std::snprintf(number, sizeof number, position <= 9 ? "(&%zu)" : "(%zu)", position);
  return number + text::CutBytes(name, kTabNameBytes);
}

int EntrySheets::Find(const TLogItem* source) const {
  if (!source) return kNone;
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].source == source) return static_cast<int>(i);
  return kNone;
}

std::size_t EntrySheets::Add(EntrySheet sheet) {
  sheets_.push_back(std::move(sheet));
  return sheets_.size() - 1;
}

void EntrySheets::Remove(std::size_t index) {
  if (index >= sheets_.size()) return;
  sheets_.erase(sheets_.begin() + static_cast<long>(index));
  // With sheets 0 to 3 and sheet 2 selected, removing 0 selects 1 (the same sheet), removing 2
  // keeps 2 (the sheet that followed), and removing 3 while 3 is selected selects 2.
  const int removed = static_cast<int>(index), count = static_cast<int>(sheets_.size());
  if (count == 0)
    current_ = kNone;
  else if (removed < current_)
    --current_;  // the selected tab moved one place to the front
  else if (current_ >= count)
    current_ = count - 1;
}

std::vector<std::string> EntrySheets::Labels() const {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < sheets_.size(); ++i) labels.push_back(Label(i));
  return labels;
}

void EntrySheets::FollowLog(const TLog& log) {
  for (EntrySheet& sheet : sheets_) {
    if (!sheet.source) continue;
    const long at = PositionInLog(log, sheet.source, sheet.sourceIndex);
    if (at < 0) {
      // The copy keeps its texts but becomes a new record numbered 0, so a later Register appends
      // it.
      sheet.source = nullptr;
      sheet.copy->IsNew = true;
      sheet.copy->RecNo = 0;
      continue;
    }
    sheet.sourceIndex = static_cast<std::size_t>(at);
    // The copy takes the record's current number so the title shows the new position.
    sheet.copy->RecNo = sheet.source->RecNo;
  }
}

}  // namespace zurozi
