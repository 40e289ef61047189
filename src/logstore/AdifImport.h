// Importing an ADIF file (ADI or ADX) into the log; the entry point mirrors the CSV and
// HAMLOG import (TextImport.h).
//
// Each record is mapped back (AdifMapping.h), kept in UTC and normalised like every import.
// A record that cannot be taken (no call, a date or start time that is not one, a file that
// ends inside it) is passed over and named with its number and reason, and the import goes
// on. A record of a QSO the log already has (DuplicateIndex.h) is passed over and counted,
// so importing the same file twice adds nothing. A record is never refused for its
// frequency. When the file cannot be read on (a failed read, damaged XML), the import stops
// there; what was added before stays in the log, and the operator is told so.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "logstore/AdifFormat.h"
#include "logstore/TLog.h"

namespace zurozi {

struct AdifImportReport {
  std::size_t added = 0;       // records appended to the log
  std::size_t duplicates = 0;  // records the log already had
  std::size_t skipped = 0;     // records that could not be taken
  struct Skipped {
    std::size_t record;  // 1-based, in the file's order
    std::string reason;  // CP932
  };
  std::vector<Skipped> firstSkipped;  // the first few of them, for the message
  bool complete = true;        // false when the file could not be read to its end
  std::size_t stopRecord = 0;  // the 1-based record it stopped at; 0 when none was read
  std::string stopReason;      // why it stopped (CP932)
};

// Appends the records of the file to the log, with the progress box "ADIFファイル →
// KOTANデータ" (or "ADXファイル → ...") over the file's size, and tells the operator through
// the log's Prompter how many records were added and which were passed over. The caller
// plays sound 8 and tells the views (1026).
AdifImportReport ImportAdifFile(TLog& log, const std::string& path, AdifFormat format);

// The message of the end of an import (CP932).
std::string AdifImportNotice(const AdifImportReport& report, const std::string& path);

}  // namespace zurozi
