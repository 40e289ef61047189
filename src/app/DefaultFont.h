// The program's font: a Japanese fixed-pitch face (IPAGothic unless the settings name
// another), which every window created afterwards takes as its default.
#pragma once

#include <QFont>

namespace zurozi::ui {

// The face used when the settings name none.
inline constexpr const char* kDefaultFace = "IPAGothic";
inline constexpr int kDefaultPointSize = 10;

// The same face and size with fixed pitch asked for.
QFont FixedPitchFont(const QFont& font);

// The font the program starts with.
QFont StartFont();

// Makes the font the application's default: every window created afterwards takes it.
void MakeDefaultFont(const QFont& font);

}  // namespace zurozi::ui
