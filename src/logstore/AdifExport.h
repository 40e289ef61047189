// Exporting records to an ADIF file: ADI or ADX. The entry points mirror the CSV and HAMLOG
// exports (Export.h): a range of the log, or the records of a search result.
//
// Deleted records are not written (ADIF has no mark for them; another logger would take
// them for contacts), nor are records without a call, date or start time ADIF can hold.
// What was left out is counted and told to the operator once, after the file is written.
#pragma once

#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Interaction.h"
#include "logstore/AdifMapping.h"
#include "logstore/AdifWriter.h"
#include "logstore/TLog.h"

namespace zurozi {

struct AdifExportResult {
  bool fileWritten = false;  // false: nothing was written, and the operator was told why
  AdifExportTally tally;
};

// Records first to last of the log (1-based, inclusive, clamped to the log), with the
// progress box "KOTANデータ → ADIFファイル" over first - 1 to last - 1. The header's
// CREATED_TIMESTAMP is the clock's UTC time. The file is written atomically: a failed
// export leaves the previous file as it was and is told through the log's Prompter. The
// caller plays sound 9 when fileWritten.
AdifExportResult ExportLogRangeAdif(const TLog& log, const std::string& path, AdifFormat format,
                                    int first, int last, const Clock& clock);

// The records of a search result in their order, with the progress box "検索結果 → ..."
// over 0 to count - 1.
AdifExportResult ExportSearchResultsAdif(const std::vector<const TLogItem*>& records,
                                         const std::string& path, AdifFormat format,
                                         const Clock& clock, Progress& progress,
                                         Prompter& prompter);

// What the operator is told after an export (CP932): how many QSOs were written and what
// was left out; empty when nothing was left out.
std::string AdifExportNotice(const AdifExportTally& tally, AdifFormat format);

}  // namespace zurozi
