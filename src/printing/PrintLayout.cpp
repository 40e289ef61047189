/*
 * Holds the layout's derived grid sizes and its row-count upkeep as columns are added or the page
 * changes.
 */
#include "printing/PrintLayout.h"

#include <algorithm>

#include "text/Cp932Convert.h"

namespace zurozi::printing {

void PrintLayout::Clear() {
  LoadFileName = kNoNameLayout;
  Items.clear();
  Columns.clear();
  Grid = LogGrid{};
}

int PrintLayout::RowHeight() const {
  int tallest = 0;
  for (const auto& c : Columns) tallest = std::max(tallest, c->Height);
  // Two units are added over the tallest column, the room between the cell edges.
  return tallest + 2;
}

int PrintLayout::FittingRows(const PageMetrics& page, int scrollY) const {
  const int room = page.printableHeight - Grid.Top - scrollY;
  // With 1000 units of room and a row height of 24, 1000 / 25 = 40 rows fit, each row taking one
  // extra unit for its rule. No room gives 0.
  return room > 0 ? room / (RowHeight() + 1) : 0;
}

void PrintLayout::AddColumn(std::unique_ptr<TPrnCommand> column, const PageMetrics& page,
                            Prompter& prompter) {
  column->Kind = KindColumn;
  Columns.push_back(std::move(column));
  // The first column sets the row count to what fits. Later columns only shrink it through
  // Relayout, never grow it.
  if (Columns.size() == 1) Grid.RowCount = FittingRows(page);
  else Relayout(page, prompter);
}

bool PrintLayout::Relayout(const PageMetrics& page, Prompter& prompter) {
  const int fitting = FittingRows(page);
  // The row count is only ever lowered here, and the operator is told when it is.
  if (fitting >= Grid.RowCount) return false;
  Grid.RowCount = fitting;
  prompter.message(MsgType::Information, MsgButtons::Ok,
                   SJ("印刷行数を調整しました。確認してください。"));
  return true;
}

bool PrintLayout::SetLinesPerPage(int lines, const PageMetrics& page) {
  // The row count includes the heading row, so at most fitting − 1 lines are accepted, and lines +
  // 1 is stored.
  if (lines < 1 || lines > FittingRows(page) - 1) return false;
  Grid.RowCount = lines + 1;
  return true;
}

}  // namespace zurozi::printing
