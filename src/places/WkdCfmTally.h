// The Wkd/Cfm tally: per kind of place, mode class and band, how many places are worked and
// how many confirmed, with the texts of the table the tally window shows. The window owns
// one while it exists and repaints after each note; the counters are never saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Interaction.h"
#include "places/BandIndex.h"
#include "places/MarkNotes.h"
#include "places/ModeClass.h"
#include "places/PlaceCategory.h"

namespace zurozi {

class TJccList;

class WkdCfmTally : public MarkNotes {
 public:
  static constexpr int kRows = 17;     // one title row and 16 band rows
  static constexpr int kColumns = 7;   // the band column and six kinds of place

  explicit WkdCfmTally(WaitBox& waitBox);

  // Rebuilds every counter from the marks of the list, with the wait message.
  void Recount(const TJccList& list);

  // Live increments from the marking, kept equal to what Recount gives.
  void NoteWorked(const std::string& number, int slot, int modeClass) override;
  void NoteConfirmed(const std::string& number, int slot, int modeClass) override;

  std::uint16_t Count(int category, int modeClass, bool confirmed, int slot) const {
    return counters_[Cell(category, modeClass, confirmed, slot)];
  }

  // The mode class shown (the tab index, 0 at creation).
  int CurrentModeClass() const { return modeClass_; }
  void SetModeClass(int modeClass) {
    if (modeClass >= 0 && modeClass < kModeClassCount) modeClass_ = modeClass;
  }

  // The order of the band rows: 16 slot numbers.
  const std::array<int, kTallySlotCount>& RowOrder() const { return rowOrder_; }
  // The stored order ("順序", comma text). Anything but the 16 slots 0 to 15, each once,
  // gives the order 0 to 15.
  void SetRowOrderText(std::string_view commaText);
  std::string RowOrderText() const;
  // A row dragged from grid row from to grid row to (1 to 16).
  void MoveRow(int from, int to);

  // The text of a cell of the grid (CP932): row 0 the titles, column 0 the band labels
  // right-aligned in 6, other cells the worked and confirmed counts as "%5d(%5d)" of the
  // shown mode class; columns 1 to 6 are the categories 1, 2, 3, 4, 5 and 0.
  std::string CellText(int row, int column) const;
  // The whole table of the shown mode class, one line per grid row, cells side by side.
  std::string TableText() const;

 private:
  static std::size_t Cell(int category, int modeClass, bool confirmed, int slot) {
    return ((static_cast<std::size_t>(category) * kModeClassCount + modeClass) * 2 + confirmed) *
               kTallySlotCount + slot;
  }
  static int ColumnCategory(int column) { return column == 6 ? CategoryDx : column; }

  WaitBox& waitBox_;
  std::array<std::uint16_t, kPlaceCategoryCount * kModeClassCount * 2 * kTallySlotCount>
      counters_{};
  std::array<int, kTallySlotCount> rowOrder_{};
  int modeClass_ = 0;
};

}  // namespace zurozi
