/*
 * Sizes a log grid from its font. The row height comes from the font height. Each display column's
 * width comes from its logical column's CP932 template, converted back to Unicode and measured.
 * SetUpLogGrid resets the model before choosing the last row.
 */
#include "views/ui/LogGridLayout.h"

#include <QFontMetrics>

#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "widgets/DrawGrid.h"
#include "widgets/DrawGridModel.h"
#include "views/LogColumns.h"

namespace zurozi::ui {

void SetUpLogGrid(DrawGrid& grid, DrawGridModel& model, const ColumnOrder& order) {
  model.Reset();
  // The reset comes first so RowCount includes the latest records and the last row is the
  // new-entry row.
  grid.SetRow(grid.RowCount() - 1);
  LayOutLogColumns(grid, order);
}

void LayOutLogColumns(DrawGrid& grid, const ColumnOrder& order) {
  const QFontMetrics metrics(grid.font());
  grid.SetRowHeight(metrics.height() + 3);
  for (int display = 0; display < ColumnOrder::kCount; ++display) {
    const LogColumn& column = LogColumnAt(order.At(display));
    const QString sample = QString::fromStdU16String(text::Cp932ToUtf16(column.widthTemplate));
    // A template 12 pixels wide with repeat 15 gives 12 × 15 + 3 = 183 pixels.
    grid.SetColumnWidth(display, metrics.horizontalAdvance(sample) * column.repeat + 3);
  }
  grid.viewport()->update();
}

}  // namespace zurozi::ui
