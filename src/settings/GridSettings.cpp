/*
 * Loads and saves the grid-locator calculator's input in section "Grid". The six degree, minute
 * and second values are kept as text keys, and the two hemisphere choices as integers. Loaded
 * values are clamped to the ranges of the calculator's controls.
 */
#include "settings/GridSettings.h"

#include <algorithm>
#include <array>

#include "logstore/DateTimeText.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
const std::string& Section() { return SJ("Grid"); }

struct TextKey {
  const std::string& key;
  int GridLocatorInput::*value;
};

// The six spin values, stored as text in this order.
std::array<TextKey, 6> TextKeys() {
  return {{{SJ("経度(度)"), &GridLocatorInput::Deg_K},
           {SJ("経度(分)"), &GridLocatorInput::Min_K},
           {SJ("経度(秒)"), &GridLocatorInput::Sec_K},
           {SJ("緯度(度)"), &GridLocatorInput::Deg_I},
           {SJ("緯度(分)"), &GridLocatorInput::Min_I},
           {SJ("緯度(秒)"), &GridLocatorInput::Sec_I}}};
}
}  // namespace

GridLocatorInput ClampGridInput(GridLocatorInput in) {
  in.E_W = std::clamp(in.E_W, 0, 1);
  in.S_N = std::clamp(in.S_N, 0, 1);
  in.Deg_K = std::clamp(in.Deg_K, 0, 179);
  in.Deg_I = std::clamp(in.Deg_I, 0, 89);
  // Minutes and seconds are held to 0-59: 75 becomes 59 and -3 becomes 0.
  for (int* v : {&in.Min_K, &in.Sec_K, &in.Min_I, &in.Sec_I}) *v = std::clamp(*v, 0, 59);
  return in;
}

void LoadGridSettings(const ProfileFile& ini, GridLocatorInput& values) {
  // A spin value that is not a number reads as the control's minimum, 0.
  for (const TextKey& k : TextKeys()) values.*k.value = ParseDecimal(ini.ReadString(Section(), k.key, "0"));
  values.E_W = ini.ReadInteger(Section(), SJ("東経・西経"), 0);
  values.S_N = ini.ReadInteger(Section(), SJ("南緯・北緯"), 0);
  // Clamping after the read means a stored longitude of 200 degrees loads as 179.
  values = ClampGridInput(values);
}

void SaveGridSettings(ProfileFile& ini, const GridLocatorInput& values) {
  // The values are written as decimal text without clamping; loading clamps them.
  for (const TextKey& k : TextKeys()) ini.WriteString(Section(), k.key, std::to_string(values.*k.value));
  ini.WriteInteger(Section(), SJ("東経・西経"), values.E_W);
  ini.WriteInteger(Section(), SJ("南緯・北緯"), values.S_N);
}

}  // namespace zurozi
