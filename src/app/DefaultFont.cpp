/*
 * Makes fixed-pitch copies of a font, face and size kept, and installs one as the QApplication
 * default.
 */
#include "app/DefaultFont.h"

#include <QApplication>

namespace zurozi::ui {

QFont FixedPitchFont(const QFont& font) {
  QFont fixed = font;
  fixed.setFixedPitch(true);
  fixed.setStyleHint(QFont::TypeWriter);
  return fixed;
}

QFont StartFont() {
  return FixedPitchFont(QFont(QString::fromLatin1(kDefaultFace), kDefaultPointSize));
}

void MakeDefaultFont(const QFont& font) { QApplication::setFont(FixedPitchFont(font)); }

}  // namespace zurozi::ui
