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

// The non-blank lines at the start of a file in which one line of the format's shape must
// stand before anything is taken.
constexpr std::size_t kFirstLines = 20;

std::string NotTextReason() { return SJ("テキストファイルではありません（NUL バイトがあります）。"); }

struct Refusal {
  std::size_t line;  // the line that shows it; 0 for the first lines as a whole
  std::string reason;
};

// Why the file is not a text of the format, judged by its first lines: a NUL byte (a log
// file, a picture, a run of zero bytes), a line that never ends, or no line of the format's
// shape among them. Nothing when it looks right, or when it holds nothing but blank lines.
std::optional<Refusal> RefusalOfFirstLines(ByteSource& source, TextFormat format) {
  TextLineReader reader(source);
  std::size_t looked = 0;
  bool shaped = false;
  try {
    std::string_view line;
    while (looked < kFirstLines && reader.Next(line)) {
      if (line.find('\0') != std::string_view::npos)
        return Refusal{reader.LineNumber(), NotTextReason()};
      if (IsBlankLine(line)) continue;
      ++looked;
      shaped = shaped || IsTextFormatLine(format, line);
    }
  } catch (const ZError& e) {
    return Refusal{reader.LineNumber() + 1, e.Message()};
  }
  if (looked == 0 || shaped) return std::nullopt;
  return Refusal{0, TextFormatFileName(format) + SJ("の行が見当たりません（最初の ") +
                        std::to_string(looked) + SJ(" 行を調べました）。")};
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
  if (auto refusal = RefusalOfFirstLines(*source, format)) {
    report.complete = false;
    report.stopLine = refusal->line;
    report.reason = refusal->reason;
    TellStop(log.prompter(), path, report);
    return report;
  }
  source->Seek(0);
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
      if (line.find('\0') != std::string_view::npos) throw ZError(NotTextReason());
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
