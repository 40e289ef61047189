/*
 * Sends each export either to the old-log writer or to WriteRecordFile with a formatter that
 * writes one CSV or HAMLOG line per record. Export wraps both paths in TellIfNotWritten, so a
 * raised failure reaches the operator as a message and a false result. The progress caption joins
 * the source name and the target name.
 */
#include "logstore/Export.h"

#include "common/ZError.h"
#include "logstore/RecordFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Adapts AppendTextLine to the RecordFormatter interface that WriteRecordFile calls once per
// record, with the text format fixed at construction.
class Lines : public RecordFormatter {
 public:
  explicit Lines(TextFormat format) : format_(format) {}
  void AppendRecord(std::string& out, const TLogItem& item) override {
    AppendTextLine(format_, out, item);
  }

 private:
  TextFormat format_;
};

std::string TargetName(ExportFormat format) {
  switch (format) {
    case ExportFormat::OldLog: return SJ("旧KOTANデータ");
    case ExportFormat::Csv: return TextFormatFileName(TextFormat::Csv);
    case ExportFormat::Hamlog: return TextFormatFileName(TextFormat::Hamlog);
  }
  // Reached only for a value outside the three listed formats, and that gives an empty target
  // name.
  return {};
}

// The interactive layer of the exports: a failure is raised by the writers and told to the
// operator here, once.
bool Export(const std::vector<const TLogItem*>& records, const std::string& path,
            ExportFormat format, const std::string& source, int progressFirst,
            Progress& progress, Prompter& prompter) {
  const std::string caption = source + SJ(" → ") + TargetName(format);
  return TellIfNotWritten(prompter, [&] {
    if (format == ExportFormat::OldLog) {
      WriteOldLog(path, records, progress, progressFirst, caption);
    } else {
      // OldLog is taken above, so only Csv or Hamlog can reach here.
      Lines lines(format == ExportFormat::Csv ? TextFormat::Csv : TextFormat::Hamlog);
      WriteRecordFile(path, records, lines, caption, progressFirst, progress);
    }
  });
}

}  // namespace

void WriteTextFile(const std::string& path, const std::vector<const TLogItem*>& records,
                   TextFormat format, const std::string& caption, int progressFirst,
                   Progress& progress) {
  Lines lines(format);
  WriteRecordFile(path, records, lines, caption, progressFirst, progress);
}

bool ExportLogRange(const TLog& log, const std::string& path, ExportFormat format, int first,
                    int last) {
  const std::vector<const TLogItem*> records = RecordsOfRange(log, first, last);
  // first - 1 turns the 1-based first record into the 0-based position that the progress box
  // counts from.
  return Export(records, path, format, SJ("KOTANデータ"), first - 1, log.progress(),
                log.prompter());
}

bool ExportSearchResults(const std::vector<const TLogItem*>& records, const std::string& path,
                         ExportFormat format, Progress& progress, Prompter& prompter) {
  return Export(records, path, format, SJ("検索結果"), 0, progress, prompter);
}

}  // namespace zurozi
