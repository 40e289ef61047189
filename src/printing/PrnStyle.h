// The font, pen and brush of a layout item as data, in the values the layout files store:
// Windows colour values (0x00BBGGRR, or 0x80000000 + a system colour index) and the
// platform's ordinals for pen styles, pen modes, brush styles and font pitch.
#pragma once

#include <cstdint>
#include <string>

namespace zurozi::printing {

enum PenStyle : int { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenClear = 5 };
constexpr int kPenModeCopy = 4;
enum FontStyleBits : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };
constexpr std::uint32_t kColorBlack = 0x000000;
constexpr std::uint32_t kColorWhite = 0xFFFFFF;
constexpr int kShiftJisCharset = 128;

struct PrnPen {
  std::uint32_t Color = kColorBlack;
  std::int32_t Width = 1;
  std::int32_t Style = PenSolid;
  std::int32_t Mode = kPenModeCopy;
  bool operator==(const PrnPen&) const = default;
};

struct PrnBrush {
  std::uint32_t Color = kColorWhite;
  std::int32_t Style = 0;  // 0 solid, 1 clear
  bool operator==(const PrnBrush&) const = default;
};

struct PrnFont {
  std::int32_t Charset = kShiftJisCharset;
  std::string Name = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";  // ＭＳ ゴシック
  std::int32_t Size = 10;  // points
  std::uint32_t Color = kColorBlack;
  std::int32_t Pitch = 0;  // 0 default, 1 variable, 2 fixed
  std::int32_t Style = 0;  // FontStyleBits
  bool operator==(const PrnFont&) const = default;
};

}  // namespace zurozi::printing
