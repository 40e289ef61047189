#include "logstore/TextImport.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/ImportProgress.h"
#include "logstore/TextLineReader.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

void TellStop(Prompter& prompter, const std::string& path, const ImportReport& r) {
  const std::string added = std::to_string(r.added);
  std::string text;
  if (r.stopLine > 0)
    text = msg::PathText(msg::FileNameOf(path)) + SJ(" の ") + std::to_string(r.stopLine) +
           SJ(" 行目で取り込みを中止しました。\r\n");
  else
    text = msg::PathText(msg::FileNameOf(path)) + SJ(" を取り込めませんでした。\r\n");
  text += r.reason + SJ("\r\nそれまでに追加した交信は ") + added + SJ(" 件です。");
  prompter.message(MsgType::Warning, MsgButtons::Ok, text);
}

}  // namespace

ImportReport ImportTextFile(TLog& log, const std::string& path, TextFormat format,
                            const Clock& clock) {
  ImportReport report;
  Progress& progress = log.progress();
  std::unique_ptr<FileSource> source;
  try {
    source = std::make_unique<FileSource>(path);
  } catch (const EFileError& e) {
    report.complete = false;
    report.reason = e.Message();
    TellStop(log.prompter(), path, report);
    return report;
  }
  const int currentYear = clock.now().year;
  std::optional<ImportProgress> shown(std::in_place, progress,
                                      TextFormatFileName(format) + SJ(" → KOTANデータ"),
                                      source->Size());
  TextLineReader reader(*source);
  std::uint64_t counted = 0;
  bool reading = true;  // a failure while reading belongs to the line not yet handed out
  try {
    std::string_view line;
    while (reader.Next(line)) {
      reading = false;
      counted += line.size() + 2;
      if (!IsBlankLine(line)) {
        auto item = std::make_unique<TLogItem>();
        ReadTextLine(format, line, *item, currentYear);
        item->Normalize();
        log.Append(std::move(item));
        ++report.added;
      }
      shown->ReadTo(counted);
      reading = true;
    }
  } catch (const ZError& e) {
    report.complete = false;
    report.stopLine = reader.LineNumber() + (reading ? 1 : 0);
    report.reason = e.Message();
  }
  shown.reset();
  if (!report.complete) TellStop(log.prompter(), path, report);
  return report;
}

}  // namespace zurozi
