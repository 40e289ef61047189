// Band slots of the Wkd/Cfm marks: 15 bands, plus slot 15 for "all bands".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zurozi {

constexpr int kBandSlotCount = 15;  // slots 0 to 14 are bands
constexpr int kAllBandsSlot = 15;   // the "  ALL" row: any band
constexpr int kTallySlotCount = 16;

// The slot of a frequency text in MHz. The text is converted to a number held in single
// precision and truncated toward zero; the whole MHz pick the slot. A text that is not a
// number, or a frequency outside every band, gives no slot.
std::optional<int> BandIndex(std::string_view frequency);

// The mask bit of a slot: 1 << slot for the bands, 0xFFFF for slot 15.
constexpr std::uint16_t BandBit(int slot) {
  return slot == kAllBandsSlot ? 0xFFFF : static_cast<std::uint16_t>(1u << slot);
}

// The row label of a slot in the tally, 5 characters: " 1.9M" ... "5600M", "  ALL".
const std::string& BandRowLabel(int slot);

}  // namespace zurozi
