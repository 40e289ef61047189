// The child windows that show QSO records in a log grid (the log list and the search
// result): the grid over a source of records in the shared column order, the current record,
// opening a row, the flag toggles, the pop-up request, column drags, and the change notices
// 1024 (font) and 1025 (records or column order changed in place). Each window says what
// notice 1026 (records added, removed or reordered) means for its rows.
#pragma once

#include <cstdint>
#include <memory>

#include "views/RecordFlagToggle.h"
#include "views/ui/LogGridModel.h"
#include "views/ui/LogItemMetaType.h"
#include "widgets/DrawGrid.h"
#include "widgets/MyForm.h"

class QFont;

namespace zurozi {
class ColumnOrder;
class TLog;
}  // namespace zurozi

namespace zurozi::ui {

class LogGridForm : public TMyForm {
  Q_OBJECT

 public:
  // rows: the records the grid shows, kept by the form for its whole life.
  LogGridForm(TLog& log, ColumnOrder& order, std::unique_ptr<LogRowSource> rows,
              QString sectionName, QString iniPath, QWidget* parent = nullptr);
  ~LogGridForm() override;

  DrawGrid& Grid() { return *grid_; }
  const DrawGrid& Grid() const { return *grid_; }
  LogGridModel& Model() { return *model_; }
  void SetMarkQso(MarkQsoHook markQso) { markQso_ = std::move(markQso); }

  // The record of the current row; none on the new-entry row.
  TLogItem* CurrentRecord() const;

  // The font changed (notice 1024): the grid takes it and is set up again, with the
  // new-entry row current.
  void TakeFont(const QFont& font);
  // A record or the column order changed (notice 1025): lay out the columns, repaint.
  void RecordsRepainted();
  // Records were added, removed or reordered (notice 1026).
  virtual void RecordsRebuilt() = 0;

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
  // Double click or Enter on a row: the record to open (never a deleted one), none for the
  // new-entry row.
  void OpenRecord(zurozi::TLogItem* record);
  // The operator dragged a column: the shared order has changed and every grid must follow.
  void ColumnOrderChanged();
  // The right button was pressed; the clicked cell is current, the pop-up menu belongs here.
  void PopupRequested(QPoint globalPos);

 protected:
  bool event(QEvent* event) override;
  TLog& Log() const { return log_; }
  LogRowSource& RowSource() const { return *rows_; }

 private:
  void OnOpenRequested();

  TLog& log_;
  ColumnOrder& order_;
  std::unique_ptr<LogRowSource> rows_;
  std::unique_ptr<LogGridModel> model_;
  DrawGrid* grid_;
  MarkQsoHook markQso_;
};

}  // namespace zurozi::ui
