// What the layout designer's surface shows, drawn into a display list the way the print runs
// draw: the shapes, the pictures, each text item's design-time text and, when the layout has
// columns, the log grid with the column headings and each column's design-time text in every
// row. Positions are from the page's top-left corner.
#pragma once

#include <cstdint>

#include "printing/DesignGeometry.h"
#include "printing/DisplayList.h"
#include "printing/PrintLayout.h"

namespace zurozi::printing {

struct DesignPageLook {
  // A selected text item or column is drawn in this colour instead of its own.
  const TPrnCommand* highlighted = nullptr;
  std::uint32_t highlightTextColor = kColorWhite;
};

DisplayList ComposeDesignPage(const PrintLayout& layout, const DesignPageLook& look = {});

// Rows of the designer's grid: the heading row and at least one more.
int DesignGridRows(const PrintLayout& layout);
// The whole grid as the designer shows it (empty without columns), and a column's heading
// cell.
DesignBox DesignGridBox(const PrintLayout& layout);
DesignBox HeadingBox(const PrintLayout& layout, std::size_t column);

}  // namespace zurozi::printing
