// Conversions between CP932 bytes and Unicode, through iconv's "CP932" (Windows-31J) table.
// They happen only at the edges: the GUI, the JSON of the batch tool, and the UTF-8 literals
// of the source code (SJ).
#pragma once

#include <string>
#include <string_view>

namespace zurozi::text {

// A byte sequence that is not CP932 becomes U+FFFD; nothing is dropped silently.
std::string Cp932ToUtf8(std::string_view cp932);
// A character CP932 cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
std::u16string Cp932ToUtf16(std::string_view cp932);
std::string Utf16ToCp932(std::u16string_view utf16);

// True when every character of utf8 has a CP932 form.
bool FitsCp932(std::string_view utf8);

}  // namespace zurozi::text

// The CP932 form of a UTF-8 literal, converted once per place of use and kept.
#define SJ(utf8_literal)                                                        \
  ([]() -> const std::string& {                                                 \
    static const std::string converted = ::zurozi::text::Utf8ToCp932(utf8_literal); \
    return converted;                                                           \
  }())
