/*
 * Builds the designer's picture of a layout as a display list, and measures the log grid as the
 * designer shows it. ComposeDesignPage drives an ItemPainter with no shift: shapes first, then
 * pictures, then each text item, then the grid through LogGridPainter when there are columns.
 * DesignGridBox and HeadingBox add one rule unit to every column width and row height.
 */
#include "printing/DesignPage.h"

#include <algorithm>

#include "printing/ItemPainter.h"
#include "printing/LogGridPainter.h"

namespace zurozi::printing {

// At least two rows even when the layout asks for fewer, so one row of design text always follows
// the headings.
int DesignGridRows(const PrintLayout& layout) { return std::max(2, layout.Grid.RowCount); }

DesignBox DesignGridBox(const PrintLayout& layout) {
  if (layout.Columns.empty()) return {};
  int width = 1;
  // Starts at 1 for the leftmost rule, then each column adds its width and one rule: columns of 30
  // and 40 give 1 + 31 + 41 = 73.
  for (std::size_t c = 0; c < layout.Columns.size(); ++c) width += layout.ColumnWidth(c) + 1;
  // Each row adds its height and one rule, plus the top rule: two rows of height 10 give 2 × 11 +
  // 1 = 23.
  return {layout.Grid.Left, layout.Grid.Top, width,
          DesignGridRows(layout) * (layout.RowHeight() + 1) + 1};
}

DesignBox HeadingBox(const PrintLayout& layout, std::size_t column) {
  int left = layout.Grid.Left;
  // Sums the widths and rules of the columns left of this one; an index past the last column gets
  // the empty box.
  for (std::size_t c = 0; c < column && c < layout.Columns.size(); ++c) left += layout.ColumnWidth(c) + 1;
  if (column >= layout.Columns.size()) return {};
  return {left, layout.Grid.Top, layout.ColumnWidth(column) + 1, layout.RowHeight() + 1};
}

DisplayList ComposeDesignPage(const PrintLayout& layout, const DesignPageLook& look) {
  DisplayList doc;
  // No shift, so the surface's origin is the page's top-left corner.
  ItemPainter painter(doc, 0, 0);
  painter.BeginDoc("");
  painter.Shapes(layout);
  painter.Images(layout);
  for (const auto& item : layout.Items) {
    if (item->Kind != KindText) continue;
    if (item.get() != look.highlighted) {
      painter.TextLines(*item, item->DisplayedText());
      continue;
    }
    // The selected item's text in the highlight colour.
    TPrnCommand lit;
    lit.Left = item->Left;
    lit.Top = item->Top;
    lit.Height = item->Height;
    lit.Font = item->Font;
    lit.SavedFontColor = look.highlightTextColor;
    painter.TextLines(lit, item->DisplayedText());
  }
  if (!layout.Columns.empty()) {
    const int rows = DesignGridRows(layout);
    LogGridPainter grid(painter, layout, rows);
    for (int r = 0; r < rows; ++r)
      grid.Row(r, [&](const TPrnCommand& col) { return r == 0 ? col.Title : col.DisplayedText(); });
    grid.Rules();
  }
  doc.EndDoc();
  return doc;
}

}  // namespace zurozi::printing
