// Draws the free items of a layout onto a display list: shapes, then images, then text
// lines, every design position shifted by one offset and scaled to canvas units. Card pages
// and log pages share it.
#pragma once

#include <optional>
#include <string>

#include "printing/DisplayList.h"
#include "printing/PrintLayout.h"

namespace zurozi::printing {

class ItemPainter {
 public:
  // shiftX, shiftY in design units, added to every design position.
  ItemPainter(DisplayList& canvas, int shiftX, int shiftY)
      : canvas_(canvas), shiftX_(shiftX), shiftY_(shiftY) {}

  // A document, or a page after the first, starts with the pen of one design unit.
  void BeginDoc(const std::string& title);
  void NewPage();

  // The canvas point of a design position (kept within the canvas's integer range).
  CanvasPoint At(long long x, long long y) const;

  // Lines and rectangles, each with its own pen, its width (pen width − 1) × 4.
  void Shapes(const PrintLayout& layout);
  // Pictures stretched into their holders.
  void Images(const PrintLayout& layout);
  // The value in the item's font and colour, split at "^M"/"^m", one item height per line.
  void TextLines(const TPrnCommand& item, const std::string& value);

  // The canvas font, set only when it changes.
  void SetFont(const PrnFont& font);

  // The pen as it stands, and a change of its width alone (in canvas units).
  const PrnPen& Pen() const { return pen_; }
  void SetPen(const PrnPen& pen);
  void SetPenWidth(int width);

  DisplayList& Canvas() { return canvas_; }

 private:
  DisplayList& canvas_;
  int shiftX_, shiftY_;
  PrnPen pen_;
  std::optional<PrnFont> font_;
};

}  // namespace zurozi::printing
