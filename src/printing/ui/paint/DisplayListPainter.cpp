/*
 * Replays each page's drawing operations onto a QPainter, in order. The current point and the text
 * colour carry over from one operation to the next. Pen and font operations change the painter or
 * the text colour. Move and line operations advance the current point. Text is converted from
 * CP932 and drawn from its top-left corner. Each TPrnPicture is decoded once and kept in the
 * painter object for later pages, and the painter's state is saved and restored around each page,
 * so the page's scale and render hints do not reach the caller.
 */
#include "printing/ui/paint/DisplayListPainter.h"

#include <variant>

#include "printing/ui/paint/QtPrintStyle.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

QPointF P(CanvasPoint p) { return QPointF(p.x, p.y); }
// The rectangle is built from its two corners, not from a position and a size.
QRectF R(const CanvasRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

// Text is drawn from its top-left corner, as the report canvas places it.
void DrawTextAt(QPainter& painter, CanvasPoint at, const QString& text) {
  // A huge box with TextDontClip lets the text run as far right and down as it needs, while
  // AlignLeft and AlignTop pin it to the point.
  constexpr double kRoom = 1e6;
  painter.drawText(QRectF(at.x, at.y, kRoom, kRoom),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}

}  // namespace

// Each graphic class stores a 32-bit length and its file's bytes; the picture layer tells
// the kind from the bytes themselves.
picture::Picture DecodePicture(const TPrnPicture& picture) {
  // Any other graphic class gives a default picture without reading its bytes.
  if (picture.GraphicClass != "TJPEGImage" && picture.GraphicClass != "TBitmap" &&
      picture.GraphicClass != "TMetafile")
    return {};
  return picture::Picture::FromBytes(picture.FileBytes());
}

const picture::Picture& DisplayListPainter::Loaded(const std::shared_ptr<const TPrnPicture>& picture) {
  // The map is keyed by the raw pointer, and the stored shared_ptr keeps that object alive, so no
  // other picture can take its address while the entry exists.
  auto it = pictures_.find(picture.get());
  if (it == pictures_.end())
    it = pictures_.emplace(picture.get(), std::pair{picture, DecodePicture(*picture)}).first;
  return it->second.second;
}

void DisplayListPainter::PaintPage(QPainter& painter, const DisplayPage& page, double deviceDpi) {
  painter.save();
  // For example, a 1200 dpi device at 384 canvas units per inch draws 3.125 device pixels per
  // canvas unit.
  painter.scale(deviceDpi / kCanvasPerInch, deviceDpi / kCanvasPerInch);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The current point starts at (0,0), so a LineTo before any MoveTo draws from the page's
  // top-left corner.
  QPointF current;
  // Text takes the font's colour rather than the pen's; it stays black until the first FontOp.
  QColor textColor = Qt::black;
  for (const DrawOp& op : page.ops) {
    std::visit(
        [&](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          if constexpr (std::is_same_v<T, PenOp>) {
            painter.setPen(ToQPen(o.pen));
          } else if constexpr (std::is_same_v<T, FontOp>) {
            painter.setFont(ToQFont(o.font, o.pixelsPerInch));
            textColor = ToQColor(o.font.Color);
          } else if constexpr (std::is_same_v<T, MoveToOp>) {
            current = P(o.at);
          } else if constexpr (std::is_same_v<T, LineToOp>) {
            painter.drawLine(current, P(o.to));
            current = P(o.to);
          } else if constexpr (std::is_same_v<T, PolylineOp>) {
            QPolygonF line;
            for (CanvasPoint p : o.points) line << P(p);
            // A polyline does not move the current point used by LineTo.
            painter.drawPolyline(line);
          } else if constexpr (std::is_same_v<T, TextOp>) {
            // The pen is swapped for the text colour only while the text is drawn, so later lines
            // keep the last PenOp's pen.
            const QPen pen = painter.pen();
            painter.setPen(textColor);
            const QString text = QString::fromStdU16String(text::Cp932ToUtf16(o.text));
            if (o.clip) {
              painter.save();
              // IntersectClip narrows any clip already in force, and the save and restore drop it
              // again so the next operation is not clipped.
              painter.setClipRect(R(*o.clip), Qt::IntersectClip);
              DrawTextAt(painter, o.at, text);
              painter.restore();
            } else {
              DrawTextAt(painter, o.at, text);
            }
            painter.setPen(pen);
          } else if constexpr (std::is_same_v<T, PictureOp>) {
            // The picture is decoded on its first use and then reused for every later page that
            // shows it.
            Loaded(o.picture).Draw(painter, R(o.rect));
          }
        },
        op);
  }
  painter.restore();
}

}  // namespace zurozi::printing
