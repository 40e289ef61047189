// A font as the settings file keeps it: keys "FontName", "FontSize", "FontColor",
// "FontPitch" and "FontStyle" under the section of the window that uses it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zurozi {

class ProfileFile;

enum FontStyleBits : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };
enum FontPitchValue : int { PitchDefault = 0, PitchVariable = 1, PitchFixed = 2 };

struct FontSpec {
  std::string Name;         // face name as written (CP932); mapped to an installed face to draw
  int Size = 9;             // points
  std::int32_t Color = 0;   // an RGB value or one of the toolkit's system-colour codes
  int Pitch = PitchDefault;
  int Style = 0;            // FontStyleBits
  bool operator==(const FontSpec&) const = default;
};

// Name, size, colour and pitch default to the font's current values; a missing "FontStyle"
// gives no style at all, whatever the font had.
void ReadFont(const ProfileFile& ini, std::string_view section, FontSpec& font);
void WriteFont(ProfileFile& ini, std::string_view section, const FontSpec& font);

}  // namespace zurozi
