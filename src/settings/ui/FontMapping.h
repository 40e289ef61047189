// Fonts between the settings file and Qt. A face name read from the file is kept as written
// (old files name Windows faces such as "ＭＳ ゴシック") and mapped to an installed face only
// for drawing; the colour is a Windows colour value (0x00BBGGRR, or a system-colour code).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "settings/FontSpec.h"

namespace zurozi::ui {

// The system colour of window text, the colour a font has unless the operator chose one.
inline constexpr std::int32_t kDefaultFontColor = static_cast<std::int32_t>(0x80000008u);

// The font to draw with: the installed face for the stored name, size, pitch and style.
QFont ToQFont(const FontSpec& spec);
// The stored form of a font the operator chose (its colour given separately).
FontSpec ToFontSpec(const QFont& font, std::int32_t color);
// An installed face for a stored name: Windows' Japanese faces become the IPA faces; a name
// that is installed stays.
QString InstalledFace(const QString& storedName);
// The colour to draw text with; a system-colour code gives the palette's text colour.
QColor FontColor(std::int32_t color, const QPalette& palette);

}  // namespace zurozi::ui
