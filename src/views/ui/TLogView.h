// The log list "交信記録一覧": the whole log in a grid, one QSO a row, in the shared column
// order. From here a QSO is opened for editing, its QSL flags are toggled, and the current
// record is chosen.
#pragma once

#include "views/ui/LogGridForm.h"

namespace zurozi {
class ColumnOrder;
class Prompter;
class TLog;
}  // namespace zurozi

namespace zurozi::ui {

class TLogView : public LogGridForm {
  Q_OBJECT

 public:
  // iniPath: the station's settings file, which keeps the window's place in section
  // "LogView" (none in tests that do not need it).
  TLogView(TLog& log, ColumnOrder& order, QString iniPath = {}, QWidget* parent = nullptr);
  ~TLogView() override;

  // Records were added, removed or reordered (notice 1026): the rows follow the log and the
  // new-entry row becomes current.
  void RecordsRebuilt() override;

  // "指定番号へｼﾞｬﾝﾌﾟ": asks for a number; above 0 it is limited to the new-entry row,
  // 0 or less becomes row 1; a text that is not a number changes nothing.
  void JumpToNumber(Prompter& prompter);
  void JumpToTop();
  void JumpToEnd();

 protected:
  // "Row", "Col", "TopRow" and "LeftCol" of the grid.
  void ReadOwnKeys(const ProfileFile& ini, const std::string& section) override;
  void WriteOwnKeys(ProfileFile& ini, const std::string& section) const override;
};

}  // namespace zurozi::ui
