// What the entry form tells the shell after a registration, so that the shell can tell the
// other windows and the automatic save.
#pragma once

namespace zurozi {

class EntryNotices {
 public:
  virtual ~EntryNotices() = default;
  // A record was appended to the log (the shell broadcasts 1026).
  virtual void RecordsAdded() = 0;
  // A record changed in place (the shell broadcasts 1025).
  virtual void RecordChanged() = 0;
  // The form registered a record: the automatic save may run again (EntryCommitted).
  virtual void EntryCommitted() = 0;
};

}  // namespace zurozi
