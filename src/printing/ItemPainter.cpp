/*
 * Turns layout items into display-list operations. At shifts each design position and multiplies
 * it by kCanvasScale. The painter remembers the last pen and font it sent, so an unchanged font or
 * pen width adds no operation. BeginDoc and NewPage forget the font and reset the pen, so the
 * first text on each page always sends its font.
 */
#include "printing/ItemPainter.h"

#include <algorithm>

#include "printing/CommandCatalogue.h"
#include "printing/PrintText.h"

namespace zurozi::printing {

namespace {
// Canvas coordinates stay well inside the int range, also for damaged layouts.
constexpr long long kLimit = 1LL << 29;

PrnPen DocumentPen() {
  PrnPen pen;
  // Four canvas units, one design unit wide.
  pen.Width = kCanvasScale;
  return pen;
}
}  // namespace

CanvasPoint ItemPainter::At(long long x, long long y) const {
  // The shift is added and the result scaled in long long, then clamped to ±2^29, so a damaged
  // item's huge position becomes the edge value instead of wrapping.
  auto canvas = [](long long v) { return static_cast<int>(std::clamp(v * kCanvasScale, -kLimit, kLimit)); };
  return {canvas(x + shiftX_), canvas(y + shiftY_)};
}

void ItemPainter::BeginDoc(const std::string& title) {
  canvas_.BeginDoc();
  canvas_.SetTitle(title);
  font_.reset();
  SetPen(DocumentPen());
}

void ItemPainter::NewPage() {
  canvas_.NewPage();
  font_.reset();
  SetPen(DocumentPen());
}

void ItemPainter::SetPen(const PrnPen& pen) {
  pen_ = pen;
  canvas_.SetPen(pen_);
}

void ItemPainter::SetFont(const PrnFont& font) {
  // Equal to the last font sent means nothing to record; font_ is reset on each page for this
  // reason.
  if (font_ && *font_ == font) return;
  font_ = font;
  canvas_.SetFont(font, kCanvasPerInch);
}

void ItemPainter::SetPenWidth(int width) {
  if (pen_.Width == width) return;
  pen_.Width = width;
  canvas_.SetPen(pen_);
}

void ItemPainter::Shapes(const PrintLayout& layout) {
  for (const auto& item : layout.Items) {
    if (item->Kind != KindShape) continue;
    PrnPen pen = item->Pen;
    // A stored width of 1 becomes 0, the device's thinnest line; a width of 3 becomes 8 canvas
    // units.
    pen.Width = (pen.Width - 1) * kCanvasScale;
    SetPen(pen);
    // Corner sums are in long long, so Left + Width cannot overflow int.
    const long long x2 = 0LL + item->Left + item->Width, y2 = 0LL + item->Top + item->Height;
    if (item->Command() == CmdLine) {
      canvas_.MoveTo(At(item->Left, item->Top));
      canvas_.LineTo(At(x2, y2));
    } else if (item->Command() == CmdRectangle) {
      // A closed five-point outline from the ordered corners, so a negative width or height draws
      // the same rectangle.
      const long long l = std::min<long long>(item->Left, x2), r = std::max<long long>(item->Left, x2);
      const long long t = std::min<long long>(item->Top, y2), b = std::max<long long>(item->Top, y2);
      canvas_.Polyline({At(l, t), At(r, t), At(r, b), At(l, b), At(l, t)});
    }
  }
}

void ItemPainter::Images(const PrintLayout& layout) {
  for (const auto& item : layout.Items) {
    if (item->Kind != KindImage || !item->Image || !item->Image->Picture) continue;
    const CanvasPoint a = At(item->Left, item->Top);
    // The picture fills the Image's own size, not the item's Width and Height.
    const CanvasPoint b = At(0LL + item->Left + item->Image->Width, 0LL + item->Top + item->Image->Height);
    canvas_.StretchDraw({a.x, a.y, b.x, b.y}, item->Image->Picture);
  }
}

void ItemPainter::TextLines(const TPrnCommand& item, const std::string& value) {
  PrnFont font = item.Font;
  font.Color = item.SavedFontColor;
  SetFont(font);
  long long y = item.Top;
  for (std::string& line : SplitPrintLines(value)) {
    // An empty line draws nothing but still takes one item height, so the lines after it keep
    // their places.
    if (!line.empty()) canvas_.TextOut(At(item.Left, y), std::move(line));
    y += item.Height;
  }
}

}  // namespace zurozi::printing
