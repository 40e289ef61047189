// The log list "交信記録一覧": the whole log in a grid, one QSO a row, in the shared column
// order. From here a QSO is opened for editing, its QSL flags are toggled, and the current
// record is chosen.
#pragma once

#include <cstdint>
#include <memory>

#include "widgets/MyForm.h"

#include "widgets/DrawGrid.h"
#include "views/ui/LogItemMetaType.h"
#include "views/ui/LogGridModel.h"
#include "views/RecordFlagToggle.h"

class QFont;

namespace zurozi {
class ColumnOrder;
class Prompter;
class TLog;
}  // namespace zurozi

namespace zurozi::ui {


class TLogView : public ui::TMyForm {
  Q_OBJECT

 public:
  // iniPath: the station's settings file, which keeps the window's place in section
  // "LogView" (none in tests that do not need it).
  TLogView(TLog& log, ColumnOrder& order, QString iniPath = {}, QWidget* parent = nullptr);
  ~TLogView() override;

  DrawGrid& Grid() { return *grid_; }
  LogGridModel& Model() { return *model_; }
  void SetMarkQso(MarkQsoHook markQso) { markQso_ = std::move(markQso); }

  // The record of the current row; none on the new-entry row.
  TLogItem* CurrentRecord() const;

  // The font changed (notice 1024): the grid takes it and is set up again.
  void TakeFont(const QFont& font);
  // A record or the column order changed (notice 1025): lay out the columns, repaint.
  void RecordsRepainted();
  // Records were added, removed or reordered (notice 1026).
  void RecordsRebuilt();

  // "指定番号へｼﾞｬﾝﾌﾟ": asks for a number; above 0 it is limited to the new-entry row,
  // 0 or less becomes row 1; a text that is not a number changes nothing.
  void JumpToNumber(Prompter& prompter);
  void JumpToTop();
  void JumpToEnd();

  // Toggles a QslFlags bit of the current record by the record's rules, marks the log
  // modified and the record's places worked or confirmed. False when there is no record.
  bool ToggleFlag(std::uint16_t bit);

  // The window became active or inactive: the current cell's highlight follows, and an
  // activation makes the current record the main window's again.
  void SetActive(bool active);

  // The size a new window opens with when the settings keep none.
  QSize sizeHint() const override { return {600, 360}; }

 signals:
  void CurrentRecordChanged(zurozi::TLogItem* record);
  // Double click or Enter on a row: the record to open, none for a new QSO.
  void OpenRecord(zurozi::TLogItem* record);
  // The operator dragged a column: the shared order has changed and every grid must follow.
  void ColumnOrderChanged();
  // The right button was pressed; the clicked cell is current, the pop-up menu belongs here.
  void PopupRequested(QPoint globalPos);

 protected:
  bool event(QEvent* event) override;
  // "Row", "Col", "TopRow" and "LeftCol" of the grid.
  void ReadOwnKeys(const ProfileFile& ini, const std::string& section) override;
  void WriteOwnKeys(ProfileFile& ini, const std::string& section) const override;

 private:
  void OnOpenRequested();

  TLog& log_;
  ColumnOrder& order_;
  TLogRows rows_;
  std::unique_ptr<LogGridModel> model_;
  DrawGrid* grid_;
  MarkQsoHook markQso_;
};

}  // namespace zurozi::ui
