#include "views/ui/LogGridModel.h"

#include <climits>

#include "logstore/TLog.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/LogColumns.h"

namespace zurozi::ui {

std::size_t TLogRows::Count() const { return log_.Count(); }
TLogItem* TLogRows::Record(std::size_t index) const { return log_.Get(index); }

LogGridModel::LogGridModel(const LogRowSource& rows, const ColumnOrder& order, QObject* parent)
    : DrawGridModel(parent), rows_(rows), order_(order) {
  Refresh();
}

int LogGridModel::GridColumnCount() const { return ColumnOrder::kCount; }

void LogGridModel::Refresh() {
  // A Qt view counts rows in int; two of them are the title and new-entry rows.
  recordCount_ = std::min<std::size_t>(rows_.Count(), INT_MAX - 2);
}

TLogItem* LogGridModel::RecordAt(int row) const {
  if (row < 1 || static_cast<std::size_t>(row) > recordCount_) return nullptr;
  return rows_.Record(static_cast<std::size_t>(row) - 1);
}

QString LogGridModel::CellText(int row, int column) const {
  const TLogItem* record = RecordAt(row);
  // A record row whose record has gone (the log is being rebuilt) stays blank until the
  // grid is told to take the new rows.
  if (row >= 1 && static_cast<std::size_t>(row) <= recordCount_ && record == nullptr) return {};
  const std::u16string text = text::Cp932ToUtf16(
      LogCellText(column, static_cast<std::size_t>(row), recordCount_, record, order_));
  return QString::fromStdU16String(text);
}

}  // namespace zurozi::ui
