/*
 * Draws the log grid in design units. Row places each column's text in its cell, and Rules draws
 * the vertical and horizontal lines. Each cell is one unit right of the previous cell's right
 * edge, leaving one unit for the rule.
 */
#include "printing/LogGridPainter.h"

namespace zurozi::printing {

void LogGridPainter::Row(int r, const std::function<std::string(const TPrnCommand&)>& valueOf) {
  long long border = layout_.Grid.Left;
  const long long cellBottom = RowTop(r) + 1 + rowHeight_;
  for (std::size_t c = 0; c < layout_.Columns.size(); ++c) {
    const TPrnCommand& col = *layout_.Columns[c];
    // With Grid.Left 10 and widths 50 and 30, the cells span 11–61 and 62–92.
    const long long cellLeft = border + 1, cellRight = cellLeft + layout_.ColumnWidth(c);
    border = cellRight;
    std::string value = valueOf(col);
    // An empty value draws nothing, not even the font change.
    if (value.empty()) continue;
    PrnFont font = col.Font;
    font.Color = col.SavedFontColor;
    painter_.SetFont(font);
    const CanvasPoint a = painter_.At(cellLeft, RowTop(r) + 1);
    const CanvasPoint b = painter_.At(cellRight, cellBottom);
    // The text starts two units inside the cell, with its top at the cell bottom minus the
    // column's height, clipped to the cell rectangle.
    painter_.Canvas().TextOut(painter_.At(cellLeft + 2, cellBottom - col.Height), std::move(value),
                              CanvasRect{a.x, a.y, b.x, b.y});
  }
}

void LogGridPainter::Rules() {
  DisplayList& canvas = painter_.Canvas();
  const long long top = layout_.Grid.Top, bottom = RowTop(rows_);
  long long border = layout_.Grid.Left;
  for (std::size_t c = 0; c < layout_.Columns.size(); ++c) {
    const long long right = border + 1 + layout_.ColumnWidth(c);
    // Each column draws both its borders, so a shared border is drawn twice.
    for (long long x : {border, right}) {
      canvas.MoveTo(painter_.At(x, top));
      canvas.LineTo(painter_.At(x, bottom));
    }
    border = right;
  }
  const long long left = layout_.Grid.Left, right = border;
  for (int r = 0; r <= rows_; ++r) {
    // r 1 is the rule under the heading. With rows_ 31, the strong rules are at 0, 1, 11, 21 and
    // 31.
    const bool strong = r == 0 || r == rows_ || (r - 1) % 10 == 0;
    painter_.SetPenWidth(strong ? kCanvasScale : 0);
    canvas.MoveTo(painter_.At(left, RowTop(r)));
    canvas.LineTo(painter_.At(right, RowTop(r)));
  }
}

}  // namespace zurozi::printing
