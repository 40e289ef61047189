// The commands that work on the whole log: the two sorts, the imports (CSV, HAMLOG, another
// log file) and the exports of a range of the log (old version, CSV, HAMLOG). Each runs to
// completion with the progress box, plays its event sound and tells the views of new rows.
#pragma once

#include <functional>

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
