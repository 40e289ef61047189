/*
 * Counts worked and confirmed places in one flat array indexed by place category, mode class,
 * worked or confirmed, and band slot. Recount rebuilds the whole array from a list, and NoteWorked
 * and NoteConfirmed each add one as marks are made. A separate row order maps grid rows 1 to 16 to
 * band slots; it is stored and restored as comma text and changed by dragging. CellText and
 * TableText read the counters through that order, for the mode class being shown.
 */
#include "places/WkdCfmTally.h"

#include <cstdio>
#include <numeric>
#include <vector>

#include "places/TJccList.h"
#include "places/WaitMessage.h"
#include "text/CommaText.h"
#include "text/Cp932Convert.h"

namespace zurozi {

WkdCfmTally::WkdCfmTally(WaitBox& waitBox) : waitBox_(waitBox) {
  // Starts with the identity order, so grid row r shows slot r-1 until a stored order is set.
  std::iota(rowOrder_.begin(), rowOrder_.end(), 0);
}

void WkdCfmTally::Recount(const TJccList& list) {
  WaitMessage wait(waitBox_, SJ("Wkd/Cfmの集計"));
  counters_.fill(0);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TJccItem& e = list.Item(i);
    // Entries without a number are skipped, so PlaceCategory is never asked about an empty number.
    if (e.Number.empty()) continue;
    const int k = PlaceCategory(e.Number);
    for (int c = 0; c < kModeClassCount; ++c) {
      for (int b = 0; b < kTallySlotCount; ++b) {
        // Each band bit set in mode class c's mask counts once, so an entry worked on two bands
        // adds to two cells.
        if (e.WkdMask[c] & BandBit(b)) ++counters_[Cell(k, c, false, b)];
        if (e.CfmMask[c] & BandBit(b)) ++counters_[Cell(k, c, true, b)];
      }
    }
  }
}

void WkdCfmTally::NoteWorked(const std::string& number, int slot, int modeClass) {
  // Cell indexes the array without checks, so the caller must pass a slot and mode class in range.
  ++counters_[Cell(PlaceCategory(number), modeClass, false, slot)];
}

void WkdCfmTally::NoteConfirmed(const std::string& number, int slot, int modeClass) {
  ++counters_[Cell(PlaceCategory(number), modeClass, true, slot)];
}

void WkdCfmTally::SetRowOrderText(std::string_view commaText) {
  // The order is reset first, so every early return below leaves 0 to 15 rather than a
  // half-applied order.
  std::iota(rowOrder_.begin(), rowOrder_.end(), 0);
  std::vector<std::string> items = text::SplitCommaText(commaText);
  // Fewer than 16 items gives the identity order; items after the sixteenth are ignored.
  if (items.size() < kTallySlotCount) return;
  std::array<int, kTallySlotCount> order{};
  std::array<bool, kTallySlotCount> seen{};
  for (int r = 0; r < kTallySlotCount; ++r) {
    const std::string& s = items[r];
    // Only one or two digits are accepted, so stoi can neither throw nor overflow; "-1" or "a"
    // rejects the whole text.
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
      return;
    const int slot = std::stoi(s);
    // A repeat such as "0,1,1,..." rejects the text; order is copied into rowOrder_ only after all
    // 16 items pass.
    if (slot >= kTallySlotCount || seen[slot]) return;
    seen[slot] = true;
    order[r] = slot;
  }
  rowOrder_ = order;
}

std::string WkdCfmTally::RowOrderText() const {
  std::vector<std::string> items;
  for (int slot : rowOrder_) items.push_back(std::to_string(slot));
  return text::JoinCommaText(items);
}

void WkdCfmTally::MoveRow(int from, int to) {
  if (from < 1 || from > kTallySlotCount || to < 1 || to > kTallySlotCount) return;
  // from and to are 1-based grid rows. MoveRow(2, 5) on order 0..15 removes slot 1, giving
  // 0,2,3,4,5,..., then inserts it at index 4: 0,2,3,4,1,5,...
  const int slot = rowOrder_[from - 1];
  std::vector<int> rows(rowOrder_.begin(), rowOrder_.end());
  rows.erase(rows.begin() + (from - 1));
  rows.insert(rows.begin() + (to - 1), slot);
  std::copy(rows.begin(), rows.end(), rowOrder_.begin());
}

std::string WkdCfmTally::CellText(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return {};
  // Column 6 maps to CategoryDx through ColumnCategory; columns 1 to 5 are their own category.
  if (row == 0) return column == 0 ? std::string(" Band ") : PlaceCategoryTitle(ColumnCategory(column));
  const int slot = rowOrder_[row - 1];
  char buf[32];
  if (column == 0) {
    std::snprintf(buf, sizeof buf, "%6s", BandRowLabel(slot).c_str());
  } else {
    const int k = ColumnCategory(column);
    // For example, 12 worked and 3 confirmed gives "   12(    3)".
    std::snprintf(buf, sizeof buf, "%5d(%5d)", Count(k, modeClass_, false, slot),
                  Count(k, modeClass_, true, slot));
  }
  return buf;
}

std::string WkdCfmTally::TableText() const {
  std::string out;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Cells are joined by a single blank; any other padding comes from CellText's formats.
      if (c) out += ' ';
      out += CellText(r, c);
    }
    out += '\n';
  }
  return out;
}

}  // namespace zurozi
