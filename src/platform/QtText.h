// CP932 texts at the edge of the windows: every record and file text is CP932 bytes in the
// core, and becomes a QString only when it is put on screen.
#pragma once

#include <QString>
#include <string>

namespace zurozi::ui {

// CP932 bytes to a QString (bytes that are not CP932 become U+FFFD).
QString FromSj(const std::string& cp932);
// A QString to CP932 bytes (a character CP932 cannot hold becomes "?").
std::string ToSj(const QString& text);

// A UTF-8 file-system path to a QString and back.
QString FromPath(const std::string& path);
std::string ToPath(const QString& path);

}  // namespace zurozi::ui
