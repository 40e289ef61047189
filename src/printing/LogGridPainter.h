// Draws the log grid of a layout onto a display list: one row of texts at a time (each
// clipped to its cell, standing on the cell's bottom) and the rules between the rows and
// columns. The log sheets and the designer's surface share it.
#pragma once

#include <functional>
#include <string>

#include "printing/ItemPainter.h"
#include "printing/PrintLayout.h"

namespace zurozi::printing {

class LogGridPainter {
 public:
  // rows counts the heading row.
  LogGridPainter(ItemPainter& painter, const PrintLayout& layout, int rows)
      : painter_(painter), layout_(layout), rows_(rows), rowHeight_(layout.RowHeight()) {}

  // Row r (0 the heading row) with the text valueOf gives for each column.
  void Row(int r, const std::function<std::string(const TPrnCommand& column)>& valueOf);
  // The rules: every column's borders, and a rule under each row, the heading's, the last
  // one's and every tenth in the pen of one unit, the others in the thinnest pen.
  void Rules();

  long long RowTop(int r) const { return layout_.Grid.Top + 1LL * r * (rowHeight_ + 1); }

 private:
  ItemPainter& painter_;
  const PrintLayout& layout_;
  const int rows_;
  const int rowHeight_;
};

}  // namespace zurozi::printing
