/*
 * Imports an ADIF file into the log. It opens the file, runs the pipeline that reads and maps
 * records on other threads, checks each mapped record against the duplicate index, and appends the
 * new ones. Afterwards it tells the operator in one message what was added, what was passed over,
 * or where the import stopped. The running record number counts every record taken from the
 * pipeline, whether refused or not, so skip and stop positions are 1-based in file order.
 */
#include "logstore/AdifImport.h"

#include <memory>
#include <optional>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/AdifFormat.h"
#include "logstore/AdifImportPipeline.h"
#include "logstore/AdifReader.h"
#include "logstore/ByteSource.h"
#include "logstore/DuplicateIndex.h"
#include "logstore/ImportProgress.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Only this many skipped records are named in the message; the rest are only counted.
constexpr std::size_t kSkippedListed = 10;

// Every skip is counted, but a reason is kept only for the first kSkippedListed.
void NoteSkipped(AdifImportReport& report, std::size_t record, std::string reason) {
  ++report.skipped;
  if (report.firstSkipped.size() < kSkippedListed)
    report.firstSkipped.push_back({record, std::move(reason)});
}

}  // namespace

std::string AdifImportNotice(const AdifImportReport& r, const std::string& path) {
  const std::string file = msg::PathText(msg::FileNameOf(path));
  std::string text;
  if (!r.complete) {
    // stopRecord 0 means no record was reached (the file could not be opened), so the wording says
    // the file could not be imported rather than naming a record.
    text = (r.stopRecord > 0 ? file + SJ(" の ") + std::to_string(r.stopRecord) +
                                   SJ(" 件目で取り込みを中止しました。\r\n")
                             : file + SJ(" を取り込めませんでした。\r\n")) +
           r.stopReason + SJ("\r\nそれまでに追加した交信は ") + std::to_string(r.added) +
           SJ(" 件です。");
  } else {
    text = file + SJ(" から ") + std::to_string(r.added) + SJ(" 件の交信を追加しました。");
  }
  if (r.duplicates > 0)
    text += SJ("\r\nすでにログにある ") + std::to_string(r.duplicates) +
            SJ(" 件は追加していません。");
  if (r.skipped > 0) {
    text += SJ("\r\n読めなかった ") + std::to_string(r.skipped) + SJ(" 件は追加していません。");
    for (const auto& s : r.firstSkipped)
      text += SJ("\r\n  ") + std::to_string(s.record) + SJ(" 件目: ") + s.reason;
    // E.g. 13 skipped with 10 listed adds a line for the other 3.
    if (r.skipped > r.firstSkipped.size())
      text += SJ("\r\n  ほか ") + std::to_string(r.skipped - r.firstSkipped.size()) + SJ(" 件");
  }
  return text;
}

AdifImportReport ImportAdifFile(TLog& log, const std::string& path, AdifFormat format) {
  AdifImportReport report;
  std::unique_ptr<FileSource> source;
  try {
    source = std::make_unique<FileSource>(path);
  } catch (const EFileError& e) {
    report.complete = false;
    report.stopReason = e.Message();
    // An open failure leaves stopRecord 0 and added 0, so the notice reports that nothing was
    // imported.
    log.prompter().message(MsgType::Warning, MsgButtons::Ok, AdifImportNotice(report, path));
    return report;
  }
  // Held in an optional so the progress box can be closed before the final message.
  std::optional<ImportProgress> shown(std::in_place, log.progress(),
                                      AdifFileName(format) + SJ(" → KOTANデータ"),
                                      source->Size());
  const std::unique_ptr<AdifReader> reader = MakeAdifReader(format, *source);
  DuplicateIndex known(log);
  std::size_t number = 0;
  try {
    AdifImportPipeline pipeline(*reader);
    ImportedBatch batch;
    while (pipeline.Next(batch)) {
      std::vector<ImportedRecord>& records = batch.records;
      for (std::size_t i = 0; i < records.size(); ++i) {
        ++number;
        ImportedRecord& r = records[i];
        if (!r.item) {
          NoteSkipped(report, number, std::move(r.refused));
          continue;
        }
        // The next record's place in the index is fetched while this one is checked.
        if (i + 1 < records.size() && records[i + 1].item) known.Prefetch(records[i + 1].hash);
        // A record the index already knows is counted as a duplicate and not appended.
        if (!known.AddIfNew(*r.item, r.hash)) {
          ++report.duplicates;
        } else {
          log.Append(std::move(r.item));
          ++report.added;
        }
      }
      // Progress moves to the batch's byte position only after its records are appended. A failure
      // is rethrown afterwards, so records read before it stay in the log.
      shown->ReadTo(batch.position);
      if (batch.failure) std::rethrow_exception(batch.failure);
    }
  } catch (const ZError& e) {
    report.complete = false;
    // number counts the records already handled, so the one being read when reading failed is the
    // next, number + 1.
    report.stopRecord = number + 1;
    report.stopReason = e.Message();
  }
  // Closes the progress box before the message is shown.
  shown.reset();
  // Duplicates alone still count as clean; only a stop or a skipped record turns the message into
  // a warning.
  const bool clean = report.complete && report.skipped == 0;
  log.prompter().message(clean ? MsgType::Information : MsgType::Warning, MsgButtons::Ok,
                         AdifImportNotice(report, path));
  return report;
}

}  // namespace zurozi
