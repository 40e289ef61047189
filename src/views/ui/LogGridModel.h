// The texts of a log grid: the titles, one row per record, and the new-entry row, read
// straight from the records at paint time, so a log of any size costs nothing until it is
// drawn. The log list shows the whole log; the search result shows its own list of records.
#pragma once

#include <cstddef>

#include "widgets/DrawGridModel.h"

namespace zurozi {
class ColumnOrder;
class TLog;
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {


// The records a log grid shows, by 0-based position.
class LogRowSource {
 public:
  virtual ~LogRowSource() = default;
  virtual std::size_t Count() const = 0;
  virtual TLogItem* Record(std::size_t index) const = 0;
};

// Every record of the log, in log order.
class TLogRows : public LogRowSource {
 public:
  explicit TLogRows(const TLog& log) : log_(log) {}
  std::size_t Count() const override;
  TLogItem* Record(std::size_t index) const override;

 private:
  const TLog& log_;
};

class LogGridModel : public DrawGridModel {
  Q_OBJECT

 public:
  LogGridModel(const LogRowSource& rows, const ColumnOrder& order, QObject* parent = nullptr);

  // The grid has the record count taken at the last Reset, plus the title and new-entry rows.
  int GridRowCount() const override { return static_cast<int>(recordCount_) + 2; }
  int GridColumnCount() const override;
  QString CellText(int row, int column) const override;

  // The record of a grid row: none for the title row, the new-entry row, or a row the
  // source no longer has.
  TLogItem* RecordAt(int row) const;
  std::size_t RecordCount() const { return recordCount_; }

 protected:
  void Refresh() override;

 private:
  const LogRowSource& rows_;
  const ColumnOrder& order_;
  std::size_t recordCount_ = 0;
};

}  // namespace zurozi::ui
