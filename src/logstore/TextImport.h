// Reading a CSV or HAMLOG text file into the log.
#pragma once

#include <cstddef>
#include <string>

#include "common/Clock.h"
#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "logstore/TextFormat.h"

namespace zurozi {

struct ImportReport {
  std::size_t added = 0;     // records appended to the log
  bool complete = true;      // false when the import stopped early
  std::size_t stopLine = 0;  // the 1-based line that stopped it; 0 when no one line did
  std::string reason;        // why it stopped (CP932)
};

// Turns each line of the file into a record, normalises it and appends it to the log, with
// the progress box "CSVファイル → KOTANデータ" or "HAMLOGファイル → KOTANデータ" over the
// file's size. Lines holding only blanks are passed over. A file that is no text of the
// format is refused before anything is taken: a NUL byte or an endless line among its first
// lines, or not one line of the format's shape there (IsTextFormatLine). The import stops at
// the first line it cannot take (a date that is not a date, a NUL byte, a line longer than
// TextLineReader takes) or when the file cannot be read; the records appended before stay,
// and the operator is told through the log's Prompter which line stopped it, why, and how
// many records were added. The clock gives the current year for
// HAMLOG's two-digit years. The caller plays sound 8 and tells the views (1026).
ImportReport ImportTextFile(TLog& log, const std::string& path, TextFormat format,
                            const Clock& clock);

}  // namespace zurozi
