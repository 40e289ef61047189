/*
 * Writes a list of records to one file. A RecordFormatter turns the head, each record and the tail
 * into bytes. A BackgroundWriter takes the buffer each time it reaches about 1 MiB, and the
 * AtomicFile replaces the target only on Commit. TellIfNotWritten turns a ZError from such a write
 * into a message and a false result. RecordsOfRange picks the pointers of a clamped 1-based range.
 */
#include "logstore/RecordFile.h"

#include <algorithm>

#include "common/AtomicFile.h"
#include "common/BackgroundWriter.h"
#include "common/Messages.h"
#include "common/ZError.h"

namespace zurozi {

namespace {
constexpr std::size_t kFlushAt = 1 << 20;
// Reserved past the flush threshold so that the record which crosses it is appended before the
// flush.
constexpr std::size_t kBufferRoom = kFlushAt + 4096;
}  // namespace

void WriteRecordFile(const std::string& path, const std::vector<const TLogItem*>& records,
                     RecordFormatter& formatter, const std::string& caption, int progressFirst,
                     Progress& progress) {
  // Created before the box starts, so a failure here leaves no box to hide.
  AtomicFile file(path);
  progress.start(caption, progressFirst, progressFirst + static_cast<int>(records.size()) - 1);
  try {
    // Each full buffer is written on the writer's thread while the next one is formatted.
    BackgroundWriter writer(file, kBufferRoom);
    std::string buffer;
    buffer.reserve(kBufferRoom);
    formatter.AppendHead(buffer);
    for (std::size_t i = 0; i < records.size(); ++i) {
      formatter.AppendRecord(buffer, *records[i]);
      if (buffer.size() >= kFlushAt) writer.Write(buffer);
      progress.progress(progressFirst + static_cast<int>(i));
    }
    formatter.AppendTail(buffer);
    writer.Write(buffer);
    writer.Finish();
    // Commit comes after Finish, so the target is replaced only once every buffer has been
    // written.
    file.Commit();
  } catch (...) {
    progress.hide();
    throw;
  }
  progress.hide();
}

bool TellIfNotWritten(Prompter& prompter, const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const ZError& e) {
    prompter.message(MsgType::Error, MsgButtons::Ok, msg::SaveFailed() + "\r\n" + e.Message());
    return false;
  }
}

bool WriteRecordFileOrTell(const std::string& path, const std::vector<const TLogItem*>& records,
                           RecordFormatter& formatter, const std::string& caption,
                           int progressFirst, Progress& progress, Prompter& prompter) {
  return TellIfNotWritten(prompter, [&] {
    WriteRecordFile(path, records, formatter, caption, progressFirst, progress);
  });
}

// Clamped bounds are written back: first 0 and last 9 on a 5-record log become 1 and 5.
std::vector<const TLogItem*> RecordsOfRange(const TLog& log, int& first, int& last) {
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(log.Count()));
  std::vector<const TLogItem*> records;
  if (last >= first) records.reserve(static_cast<std::size_t>(last - first + 1));
  for (int n = first; n <= last; ++n) records.push_back(log.Get(static_cast<std::size_t>(n - 1)));
  return records;
}

}  // namespace zurozi
