/*
 * Converts between CP932 byte strings and QStrings through the text module's UTF-16 conversions;
 * paths pass through as UTF-8.
 */
#include "platform/QtText.h"

#include "text/Cp932Convert.h"

namespace zurozi::ui {

QString FromSj(const std::string& cp932) {
  std::u16string utf16 = text::Cp932ToUtf16(cp932);
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::string ToSj(const QString& text) {
  // The QString's UTF-16 units are viewed in place, with size() as their count.
  return text::Utf16ToCp932(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

QString FromPath(const std::string& path) { return QString::fromStdString(path); }

std::string ToPath(const QString& path) { return path.toStdString(); }

}  // namespace zurozi::ui
