// One award place of the place-name list: its number, reading and name, the call-sign
// prefixes of a DX entity, the learning rank of the pick lists and the Wkd/Cfm marks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "places/ModeClass.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

// The learning rank of an entry never picked; picked entries count down from here.
constexpr std::int32_t kUnpickedRank = 10000000;

struct TJccItem {
  std::string Number;     // the award number as entered
  std::string Key;        // Number in upper case: the look-up key (never stored)
  std::string Reading;    // kana reading (読み)
  std::string PlaceName;  // place name (地名)
  // Per mode class (0 all modes, 1 CW ... 6 SSTV), bit b = band slot b.
  std::array<std::uint16_t, kModeClassCount> WkdMask{};
  std::array<std::uint16_t, kModeClassCount> CfmMask{};
  std::int32_t LearnRank = kUnpickedRank;
  std::vector<std::string> Prefixes;

  // Sets Number and the Key derived from it. An entry in a list is renumbered through
  // TJccList::Renumber, which keeps the list's look-up in step.
  void SetNumber(std::string number) {
    Key = text::UpperAscii(number);
    Number = std::move(number);
  }
  void ClearMarks() {
    WkdMask.fill(0);
    CfmMask.fill(0);
  }
};

}  // namespace zurozi
