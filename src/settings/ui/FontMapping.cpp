/*
 * Converts fonts and colours between the stored FontSpec and Qt. ToQFont maps the stored name to
 * an installed face through InstalledFace, but ToFontSpec stores Qt's family name as it is, so a
 * mapped name is never written back unless the operator picks a font. FontColor splits a
 * 0x00BBGGRR value into its channels, and it sends a negative value to the palette instead.
 */
#include "settings/ui/FontMapping.h"

#include <QFontDatabase>

#include "platform/QtText.h"

namespace zurozi::ui {

QString InstalledFace(const QString& storedName) {
  // A font with no stored name is drawn with the IPA fixed-pitch gothic face.
  if (storedName.isEmpty()) return QStringLiteral("IPAGothic");
  if (QFontDatabase::families().contains(storedName, Qt::CaseInsensitive)) return storedName;
  // Windows' Japanese faces, full-width and half-width spellings alike.
  QString folded = storedName.normalized(QString::NormalizationForm_KC).toUpper();
  folded.remove(QLatin1Char(' '));
  // Any 'P' left after folding counts as proportional, wherever it stands in the name.
  const bool proportional = folded.contains(QLatin1Char('P'));
  if (folded.contains(QStringLiteral("明朝")) || folded.contains(QStringLiteral("MINCHO")))
    return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
  if (folded.contains(QStringLiteral("ゴシック")) || folded.contains(QStringLiteral("GOTHIC")))
    return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
  return storedName;  // Qt picks the nearest installed face
}

QFont ToQFont(const FontSpec& spec) {
  QFont font(InstalledFace(FromSj(spec.Name)));
  if (spec.Size > 0) font.setPointSize(spec.Size);
  if (spec.Pitch == PitchFixed) {
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
  } else if (spec.Pitch == PitchVariable) {
    font.setFixedPitch(false);
  }
  font.setBold(spec.Style & FontBold);
  font.setItalic(spec.Style & FontItalic);
  font.setUnderline(spec.Style & FontUnderline);
  font.setStrikeOut(spec.Style & FontStrikeOut);
  return font;
}

FontSpec ToFontSpec(const QFont& font, std::int32_t color) {
  FontSpec spec;
  spec.Name = ToSj(font.family());
  // A font sized in pixels reports a point size of -1, and it is stored as 9 points.
  spec.Size = font.pointSize() > 0 ? font.pointSize() : 9;
  spec.Color = color;
  // A non-fixed font is stored as PitchDefault, never as PitchVariable.
  spec.Pitch = font.fixedPitch() ? PitchFixed : PitchDefault;
  spec.Style = (font.bold() ? FontBold : 0) | (font.italic() ? FontItalic : 0) |
               (font.underline() ? FontUnderline : 0) | (font.strikeOut() ? FontStrikeOut : 0);
  return spec;
}

QColor FontColor(std::int32_t color, const QPalette& palette) {
  // A negative value has its top bit set, as system-colour codes such as kDefaultFontColor do, and
  // it gives the palette's text colour. Otherwise 0x000080FF gives red 0xFF, green 0x80 and blue
  // 0.
  if (color < 0) return palette.color(QPalette::WindowText);
  const auto c = static_cast<std::uint32_t>(color);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace zurozi::ui
