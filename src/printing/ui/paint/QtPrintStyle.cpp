/*
 * Turns the stored Windows colour, pen and font values into QColor, QPen and QFont. ToQPen and
 * ToQFont take their colours from ToQColor. ToQFont asks FaceFamilies for a family list, which
 * maps Japanese Mincho and Gothic face names onto installed IPA faces and puts IPAGothic behind
 * every list as the fallback.
 */
#include "printing/ui/paint/QtPrintStyle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "text/Cp932Convert.h"

namespace zurozi::printing {

QColor ToQColor(std::uint32_t c) {
  // The high bit marks a system colour; its low byte indexes the table, and an index past the
  // table's end gives black.
  if (c & 0x80000000u) {
    // The usual Windows system colours, by index.
    static const QRgb kSystem[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1};
    const std::uint32_t index = c & 0xFFu;
    return index < std::size(kSystem) ? QColor(kSystem[index]) : QColor(Qt::black);
  }
  // Red sits in the low byte: 0x0000FF gives red 255, green 0, blue 0.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QPen ToQPen(const PrnPen& pen) {
  Qt::PenStyle style = Qt::SolidLine;
  switch (pen.Style) {
    case PenDash: style = Qt::DashLine; break;
    case PenDot: style = Qt::DotLine; break;
    case PenDashDot: style = Qt::DashDotLine; break;
    case PenDashDotDot: style = Qt::DashDotDotLine; break;
    case PenClear: style = Qt::NoPen; break;
    // Any other style value draws a solid line.
    default: break;
  }
  QPen q(ToQColor(pen.Color));
  q.setStyle(style);
  // A width of 0 or below becomes a cosmetic pen of width 0, one device pixel at any page scale;
  // positive widths scale with the painter.
  q.setWidthF(pen.Width > 0 ? pen.Width : 0);
  q.setCosmetic(pen.Width <= 0);
  q.setCapStyle(Qt::RoundCap);
  q.setJoinStyle(Qt::RoundJoin);
  return q;
}

QStringList FaceFamilies(const std::string& cp932FaceName) {
  const QString name = QString::fromStdString(text::Cp932ToUtf8(cp932FaceName));
  QString compact = name;
  compact.remove(QChar(' ')).remove(QChar(0x3000));
  // ＭＳ becomes MS, ｺﾞｼｯｸ becomes ゴシック.
  compact = compact.normalized(QString::NormalizationForm_KC).toUpper();
  // For example, "ＭＳ Ｐ明朝" compacts to "MSP明朝", which is both proportional and Mincho, giving
  // IPAPMincho with IPAMincho behind it.
  const bool proportional = compact.startsWith("MSP") || compact.contains("UIGOTHIC");
  const bool mincho = compact.contains(QString::fromUtf8("明朝")) || compact.contains("MINCHO");
  const bool gothic = compact.contains(QString::fromUtf8("ゴシック")) || compact.contains("GOTHIC");
  if (mincho) return {proportional ? "IPAPMincho" : "IPAMincho", "IPAMincho"};
  if (gothic) return {proportional ? "IPAPGothic" : "IPAGothic", "IPAGothic"};
  // An unrecognised name keeps its original spelling, spaces included.
  return {name, "IPAGothic"};
}

QFont ToQFont(const PrnFont& font, double pixelsPerInch) {
  QFont q;
  q.setFamilies(FaceFamilies(font.Name));
  // Points become pixels at 72 points per inch: 9 pt at 96 pixels per inch gives 9 × 96 / 72 = 12
  // pixels. A negative size counts by its magnitude, and the result is never below 1.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(font.Size) * pixelsPerInch / 72.0))));
  q.setBold(font.Style & FontBold);
  q.setItalic(font.Style & FontItalic);
  q.setUnderline(font.Style & FontUnderline);
  q.setStrikeOut(font.Style & FontStrikeOut);
  // Only pitch 2 sets fixed pitch; other values leave the font's default.
  if (font.Pitch == 2) q.setFixedPitch(true);
  return q;
}

}  // namespace zurozi::printing
