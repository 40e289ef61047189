// Writing records as one file: through one large buffer and the atomic writer, with the
// progress box moving per record. The exports of every format share it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "logstore/TLogItem.h"

namespace zurozi {

// What a file holds: what comes before the records, each record, what comes after.
class RecordFormatter {
 public:
  virtual ~RecordFormatter() = default;
  virtual void AppendHead(std::string&) {}
  virtual void AppendRecord(std::string& out, const TLogItem& item) = 0;
  virtual void AppendTail(std::string&) {}
};

// The progress box shows the caption over progressFirst to progressFirst + count - 1.
// Raises EFileError when the file cannot be created and ZError when it cannot be written;
// the target is then left as it was, and the progress box is hidden either way.
void WriteRecordFile(const std::string& path, const std::vector<const TLogItem*>& records,
                     RecordFormatter& formatter, const std::string& caption, int progressFirst,
                     Progress& progress);

// Runs a write that raises ZError; when it does, tells the operator through the Prompter
// ("ファイルの保存に失敗しました。" with the file and the system's reason) and yields false.
// The exports of every format tell their failures so.
bool TellIfNotWritten(Prompter& prompter, const std::function<void()>& write);

// WriteRecordFile, telling the operator when the file was not written; false then.
bool WriteRecordFileOrTell(const std::string& path, const std::vector<const TLogItem*>& records,
                           RecordFormatter& formatter, const std::string& caption,
                           int progressFirst, Progress& progress, Prompter& prompter);

// Records first to last of the log (1-based, inclusive, deleted ones included); the range
// is clamped to the log first, so an empty log gives 1 to 0 and no records.
std::vector<const TLogItem*> RecordsOfRange(const TLog& log, int& first, int& last);

}  // namespace zurozi
