/*
 * Writes log records to an ADI or ADX file through the shared record-file writer, with a formatter
 * that turns each record into ADIF and counts what it leaves out. Export builds an AdifFormatter
 * whose tally is the result's own tally, then hands it to WriteRecordFileOrTell, which calls
 * AppendHead, AppendRecord for each record and AppendTail. Only once the file is written is the
 * tally turned into a single notice for the operator. The two entry points differ only in where
 * the records come from, the progress caption and the first progress step.
 */
#include "logstore/AdifExport.h"

#include "logstore/RecordFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

class AdifFormatter : public RecordFormatter {
 public:
  AdifFormatter(AdifFormat format, const DateTime& createdUtc, AdifExportTally& tally)
      : writer_(MakeAdifWriter(format)), created_(createdUtc), tally_(tally) {}

  void AppendHead(std::string& out) override { writer_->AppendHeader(out, created_); }
  void AppendRecord(std::string& out, const TLogItem& item) override {
    // A deleted record is counted and dropped; a record RecordToAdif rejects is not passed to the
    // writer.
    if (item.IsDeleted())
      ++tally_.deleted;
    else if (RecordToAdif(item, record_, tally_))
      writer_->AppendRecord(out, record_, tally_);
  }
  void AppendTail(std::string& out) override { writer_->AppendEnd(out); }

 private:
  std::unique_ptr<AdifWriter> writer_;
  DateTime created_;
  // A reference into the caller's AdifExportResult, so the formatter must not outlive it; Export
  // keeps both in the same scope.
  AdifExportTally& tally_;
  AdifRecord record_;  // reused, so its texts keep their room from record to record
};

AdifExportResult Export(const std::vector<const TLogItem*>& records, const std::string& path,
                        AdifFormat format, const Clock& clock, const std::string& source,
                        int progressFirst, Progress& progress, Prompter& prompter) {
  AdifExportResult result;
  // The clock is read once, so the header carries one CREATED_TIMESTAMP for the whole file.
  AdifFormatter formatter(format, clock.nowUtc(), result.tally);
  result.fileWritten =
      WriteRecordFileOrTell(path, records, formatter, source + SJ(" → ") + AdifFileName(format),
                            progressFirst, progress, prompter);
  // A failed write has already been told to the operator by WriteRecordFileOrTell, so the tally is
  // only reported after a success.
  if (result.fileWritten) {
    const std::string notice = AdifExportNotice(result.tally, format);
    // An empty notice means nothing was left out, so a clean export shows no message.
    if (!notice.empty()) prompter.message(MsgType::Information, MsgButtons::Ok, notice);
  }
  return result;
}

std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

std::string AdifExportNotice(const AdifExportTally& t, AdifFormat format) {
  std::string lines;
  if (t.deleted > 0)
    lines += SJ("\r\n削除済みの ") + Count(t.deleted) + SJ(" 件は書き出していません。");
  if (t.unreadable > 0)
    lines += SJ("\r\nコールサイン・日付・開始時刻の読めない ") + Count(t.unreadable) +
             SJ(" 件は書き出していません。");
  if (t.unknownModes > 0) {
    std::string modes;
    // Joins the mode texts with ", ", e.g. {"A", "B"} gives "A, B".
    for (const std::string& m : t.unknownModeTexts) modes += (modes.empty() ? "" : ", ") + m;
    lines += SJ("\r\nADIF にない電波形式 (") + modes + SJ(") の ") + Count(t.unknownModes) +
             SJ(" 件は MODE を省いて書き出しました。");
  }
  if (t.nonAsciiFields > 0)
    lines += (format == AdifFormat::Adi
                  ? SJ("\r\nADI に書けない日本語などの項目 ")
                  : SJ("\r\n日本語を書ける項目が ADIF にない ")) +
             Count(t.nonAsciiFields) +
             (format == AdifFormat::Adi ? SJ(" 個は省きました (ADX ならば書き出せます)。")
                                        : SJ(" 個は省きました。"));
  if (t.badValues > 0)
    lines += SJ("\r\nADIF の形に合わない周波数・出力・ロケーターや制御文字を含む項目 ") +
             Count(t.badValues) + SJ(" 個は省きました。");
  // Each kind of omission adds one line beginning with CR LF, so the summary sentence comes first
  // and the lines follow it; with no omission there is nothing to report.
  if (lines.empty()) return {};
  return AdifFileName(format) + SJ("に ") + Count(t.written) + SJ(" 件の交信を書き出しました。") +
         lines;
}

AdifExportResult ExportLogRangeAdif(const TLog& log, const std::string& path, AdifFormat format,
                                    int first, int last, const Clock& clock) {
  const std::vector<const TLogItem*> records = RecordsOfRange(log, first, last);
  // first - 1 turns the 1-based first record into the 0-based progress start, e.g. first 5 starts
  // the box at 4.
  return Export(records, path, format, clock, SJ("KOTANデータ"), first - 1, log.progress(),
                log.prompter());
}

AdifExportResult ExportSearchResultsAdif(const std::vector<const TLogItem*>& records,
                                         const std::string& path, AdifFormat format,
                                         const Clock& clock, Progress& progress,
                                         Prompter& prompter) {
  return Export(records, path, format, clock, SJ("検索結果"), 0, progress, prompter);
}

}  // namespace zurozi
