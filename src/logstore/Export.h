// Writing records to a file for other programs: the old-version log file (version 4, base
// records), CSV or HAMLOG text. Every export goes through an atomic write: a failed export
// leaves the previous file whole and no half-written one. The writers (WriteTextFile and
// WriteOldLog of TLog.h) raise ZError naming the file and the system's reason; the exports
// below are the interactive operations the commands call: they tell the operator through the
// Prompter and yield whether the file was written, and raise nothing for these failures.
#pragma once

#include <string>
#include <vector>

#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "logstore/TLogItem.h"
#include "logstore/TextFormat.h"

namespace zurozi {

enum class ExportFormat { OldLog, Csv, Hamlog };

// Records first to last of the log (1-based, inclusive, deleted ones included; the range is
// clamped to the log), with the progress box "KOTANデータ → ..." over first - 1 to last - 1.
// False, with the operator told through the log's Prompter, when the file was not written.
// The caller plays sound 9.
bool ExportLogRange(const TLog& log, const std::string& path, ExportFormat format, int first,
                    int last);

// The records of a search result in their order, with the progress box "検索結果 → ..." over
// 0 to count - 1.
bool ExportSearchResults(const std::vector<const TLogItem*>& records, const std::string& path,
                         ExportFormat format, Progress& progress, Prompter& prompter);

// One line per record in the text format; caption and the position of the first record
// for the progress box. Raises ZError (EFileError when the file cannot be created) naming the
// file and the system's reason; the target is then left as it was.
void WriteTextFile(const std::string& path, const std::vector<const TLogItem*>& records,
                   TextFormat format, const std::string& caption, int progressFirst,
                   Progress& progress);

}  // namespace zurozi
