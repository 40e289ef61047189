// The commands that work on the whole log: the two sorts, the imports (CSV, HAMLOG, another
// log file) and the exports of a range of the log (old version, CSV, HAMLOG). Each runs to
// completion with the progress box, plays its event sound and tells the views of new rows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "logstore/Export.h"
#include "logstore/Sort.h"
#include "logstore/TextFormat.h"

namespace zurozi {
class Clock;
class Prompter;
class SoundEvents;
class TLog;
}  // namespace zurozi

namespace zurozi::ui {

class FileDialogs;
class TRangeDlg;

// The files of the exports of the log (tags 0, 2, 3, 4) and of the search result (tags 10,
// 12, 13, 14), by the tag's last digit.
enum class ExportTarget { OldLog = 0, Csv = 2, Hamlog = 3, Adif = 4 };
// The target of an export menu tag; nothing for a tag that is no export.
std::optional<ExportTarget> ExportTargetOfTag(int tag);
// The format of the core's exports for the old version, CSV and HAMLOG.
ExportFormat ExportFormatOf(ExportTarget target);
// Where an export goes. The old version goes to the log's name with ".W31" in the current
// folder, without a file dialog, once the operator has read where it goes and said OK; the
// others through the save dialog "エクスポートファイル", which proposes the log's name with
// the format's extension. Nothing when the operator cancels.
std::optional<std::string> AskExportPath(ExportTarget target, const TLog& log,
                                         Prompter& prompter, FileDialogs& files);

class LogFileCommands {
 public:
  struct Services {
    TLog& log;
    Prompter& prompter;
    SoundEvents& sounds;
    FileDialogs& files;
    TRangeDlg& range;
    const Clock& clock;
    std::function<void()> rowsChanged;  // notice 1026 to every child window
  };

  explicit LogFileCommands(Services services) : s_(std::move(services)) {}

  // "日付・時間による並び替え(&D)" and "ｺｰﾙｻｲﾝによる並び替え(&C)".
  void Sort(SortOrder order);
  // "CSVﾌｧｲﾙ(&C)" and "HAMLOG 3.15以降(&H)" of the import menu.
  void ImportText(TextFormat format);
  // "KOTANﾃﾞｰﾀ(&L)": appends another log file.
  void ImportLog();
  // "ADIFファイル(&A)": an ADI or ADX file, by its extension.
  void ImportAdif();
  // The export menu by its tags: 0 the old version (".W31" in the current folder), 2 CSV,
  // 3 HAMLOG, 4 ADIF (ADI, or ADX when the name chosen ends so); each over the range the
  // operator chooses.
  void Export(int tag);

 private:
  Services s_;
};

}  // namespace zurozi::ui
