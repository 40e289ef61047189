/*
 * Loads and saves a FontSpec as five keys of a section. Reading falls back to the font's current
 * value for every key but the style.
 */
#include "settings/FontSpec.h"

#include "settings/ProfileFile.h"

namespace zurozi {

void ReadFont(const ProfileFile& ini, std::string_view section, FontSpec& font) {
  font.Name = ini.ReadString(section, "FontName", font.Name);
  font.Size = ini.ReadInteger(section, "FontSize", font.Size);
  font.Color = ini.ReadInteger(section, "FontColor", font.Color);
  font.Pitch = ini.ReadInteger(section, "FontPitch", font.Pitch);
  // Unknown style bits are dropped: a stored 19 (16 + 2 + 1) reads as 3, bold and italic.
  font.Style = ini.ReadInteger(section, "FontStyle", 0) & (FontBold | FontItalic | FontUnderline | FontStrikeOut);
}

void WriteFont(ProfileFile& ini, std::string_view section, const FontSpec& font) {
  ini.WriteText(section, "FontName", font.Name);
  ini.WriteInteger(section, "FontSize", font.Size);
  ini.WriteInteger(section, "FontColor", font.Color);
  ini.WriteInteger(section, "FontPitch", font.Pitch & 0x7F);  // the pitch without its high bit
  ini.WriteInteger(section, "FontStyle", font.Style);
}

}  // namespace zurozi
