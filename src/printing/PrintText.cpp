/*
 * Converts printed text between half-width and full-width CP932 forms and splits it into lines.
 * Each routine steps through the text one character at a time using CharLength, so double-byte
 * characters are never split and their trailing byte is never matched as ASCII.
 */
#include "printing/PrintText.h"

#include "text/Cp932Bytes.h"

namespace zurozi::printing {

namespace {
// The CP932 full-width forms of the symbols that have one here.
const char* FullWidthSymbol(char c) {
  switch (c) {
    case ' ': return "\x81\x40";
    case '*': return "\x81\x96";
    case '+': return "\x81\x7B";
    case '-': return "\x81\x7C";
    case '.': return "\x81\x44";
    case '/': return "\x81\x5E";
    case ':': return "\x81\x46";
    default: return nullptr;
  }
}
}  // namespace

std::string ToFullWidth(std::string_view s) {
  std::string out;
  out.reserve(s.size() * 2);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = text::CharLength(s, i);
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // A double-byte character is copied whole, which also covers characters that are already
    // full-width.
    if (len == 2) {
      out.append(s.substr(i, 2));
    } else if (c >= '0' && c <= '9') {
      out += '\x82';
      // The digits follow on from each other, so '3' gives 0x82 followed by 0x4F + 3 = 0x52.
      out += static_cast<char>(0x4F + (c - '0'));
    } else if (c >= 'A' && c <= 'Z') {
      out += '\x82';
      out += static_cast<char>(0x60 + (c - 'A'));
    } else if (c >= 'a' && c <= 'z') {
      out += '\x82';
      out += static_cast<char>(0x81 + (c - 'a'));
    } else if (const char* sym = FullWidthSymbol(static_cast<char>(c))) {
      out += sym;
    } else {
      // Half-width katakana and the ASCII symbols missing from the table are passed through as
      // single bytes.
      out += static_cast<char>(c);
    }
    i += len;
  }
  return out;
}

std::string SlashZero(std::string_view s) {
  static constexpr std::string_view kZero = "\x82\x4F";  // ０
  static constexpr std::string_view kPhi = "\x83\xD3";   // φ
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = text::CharLength(s, i);
    // The comparison covers a whole character, so a 0x82 0x4F pair made of the tail of one
    // character and the head of the next is left alone.
    if (s.substr(i, len) == kZero) out += kPhi;
    else out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

std::vector<std::string> SplitPrintLines(std::string_view s) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '^' && i + 1 < s.size() && (s[i + 1] == 'M' || s[i + 1] == 'm')) {
      lines.emplace_back(s.substr(start, i - start));
      i += 2;
      start = i;
      continue;
    }
    i += text::CharLength(s, i);
  }
  // The last piece is always appended: "AB^MCD" gives "AB" and "CD", an empty text one empty line,
  // and a text ending in "^M" a trailing empty line.
  lines.emplace_back(s.substr(start));
  return lines;
}

}  // namespace zurozi::printing
