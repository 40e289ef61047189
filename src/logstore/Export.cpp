#include "logstore/Export.h"

#include <algorithm>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

std::string TargetName(ExportFormat format) {
  switch (format) {
    case ExportFormat::OldLog: return SJ("旧KOTANデータ");
    case ExportFormat::Csv: return TextFormatFileName(TextFormat::Csv);
    case ExportFormat::Hamlog: return TextFormatFileName(TextFormat::Hamlog);
  }
  return {};
}

// The interactive layer of the exports: a failure is raised by the writers and told to the
// operator here, once.
bool Export(const std::vector<const TLogItem*>& records, const std::string& path,
            ExportFormat format, const std::string& source, int progressFirst,
            Progress& progress, Prompter& prompter) {
  const std::string caption = source + SJ(" → ") + TargetName(format);
  try {
    if (format == ExportFormat::OldLog)
      WriteOldLog(path, records, progress, progressFirst, caption);
    else
      WriteTextFile(path, records,
                    format == ExportFormat::Csv ? TextFormat::Csv : TextFormat::Hamlog, caption,
                    progressFirst, progress);
    return true;
  } catch (const ZError& e) {
    prompter.message(MsgType::Error, MsgButtons::Ok, msg::SaveFailed() + "\r\n" + e.Message());
    return false;
  }
}

}  // namespace

void WriteTextFile(const std::string& path, const std::vector<const TLogItem*>& records,
                   TextFormat format, const std::string& caption, int progressFirst,
                   Progress& progress) {
  AtomicFile file(path);
  progress.start(caption, progressFirst, progressFirst + static_cast<int>(records.size()) - 1);
  try {
    std::string buffer;
    buffer.reserve(kFlushAt + 4096);
    for (std::size_t i = 0; i < records.size(); ++i) {
      AppendTextLine(format, buffer, *records[i]);
      if (buffer.size() >= kFlushAt) {
        file.Write(buffer.data(), buffer.size());
        buffer.clear();
      }
      progress.progress(progressFirst + static_cast<int>(i));
    }
    file.Write(buffer.data(), buffer.size());
    file.Commit();
  } catch (...) {
    progress.hide();
    throw;
  }
  progress.hide();
}

bool ExportLogRange(const TLog& log, const std::string& path, ExportFormat format, int first,
                    int last) {
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(log.Count()));
  std::vector<const TLogItem*> records;
  for (int n = first; n <= last; ++n) records.push_back(log.Get(static_cast<std::size_t>(n - 1)));
  return Export(records, path, format, SJ("KOTANデータ"), first - 1, log.progress(),
                log.prompter());
}

bool ExportSearchResults(const std::vector<const TLogItem*>& records, const std::string& path,
                         ExportFormat format, Progress& progress, Prompter& prompter) {
  return Export(records, path, format, SJ("検索結果"), 0, progress, prompter);
}

}  // namespace zurozi
