/*
 * Maps menu tags to QslFlags bits and applies one toggle: the record first, then the log's
 * modified mark, then the optional place hook.
 */
#include "views/RecordFlagToggle.h"

#include "logstore/TLog.h"
#include "logstore/TLogItem.h"

namespace zurozi {

std::uint16_t FlagBitOfTag(int tag) {
  switch (tag) {
    case 0: return QslReceived;
    case 1: return QslSent;
    case 2: return QslDeleted;
    // Any other tag gives bit 0.
    default: return 0;
  }
}

void ToggleRecordFlag(TLog& log, TLogItem& record, std::uint16_t bit, const MarkQsoHook& markQso) {
  record.ToggleFlag(bit);
  log.SetModified(true);
  if (markQso) markQso(record);
}

}  // namespace zurozi
