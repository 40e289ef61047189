// The records open in the entry form, one sheet each, in the order of the tab strip below
// the form: the logged record a sheet edits (none for a new record), the sheet's working copy
// and its tab's name. Tabs are labelled "(&1)name" to "(&9)name", so that the digit is the
// tab's accelerator, and "(10)name" onwards.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "logstore/TLogItem.h"

namespace zurozi {

class TLog;

// A tab's label at a 1-based position; the name part is cut to 8 bytes.
std::string SheetTabLabel(std::size_t position, std::string_view name);

struct EntrySheet {
  TLogItem* source = nullptr;       // the record the sheet edits; null for a new record
  std::size_t sourceIndex = 0;      // where the source was last seen in the log
  std::unique_ptr<TLogItem> copy;   // the working copy, owned by the sheet
  std::string name;                 // the tab's name part
};

class EntrySheets {
 public:
  static constexpr int kNone = -1;

  std::size_t Count() const { return sheets_.size(); }
  bool Empty() const { return sheets_.empty(); }
  EntrySheet& operator[](std::size_t i) { return sheets_[i]; }
  const EntrySheet& operator[](std::size_t i) const { return sheets_[i]; }

  // The selected sheet, or kNone.
  int Current() const { return current_; }
  void Select(int index) { current_ = index; }
  EntrySheet* CurrentSheet() { return current_ == kNone ? nullptr : &sheets_[current_]; }
  const EntrySheet* CurrentSheet() const {
    return current_ == kNone ? nullptr : &sheets_[current_];
  }

  // The sheet that edits this record, or kNone.
  int Find(const TLogItem* source) const;
  // Appends a sheet; its position.
  std::size_t Add(EntrySheet sheet);
  // Removes a sheet. The tab at the same place is selected then (the last one when the
  // removed sheet was the last), none when no sheet is left.
  void Remove(std::size_t index);

  std::string Label(std::size_t index) const { return SheetTabLabel(index + 1, sheets_[index].name); }
  std::vector<std::string> Labels() const;

  // Finds each sheet's record in the log again after records were removed or reordered. A
  // sheet whose record is no longer in the log keeps what was typed and becomes a sheet for a
  // new record. Each copy takes its record's new number.
  void FollowLog(const TLog& log);

 private:
  std::vector<EntrySheet> sheets_;
  int current_ = kNone;
};

}  // namespace zurozi
