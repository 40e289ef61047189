// The order of the 33 columns of every log grid: display column i shows logical column
// At(i). The main window owns one order that all grid views share; it is kept in the
// settings file under "順序" of section "共通".
#pragma once

#include <vector>

#include "settings/DisplayOrder.h"

namespace zurozi {

class ProfileFile;

class ColumnOrder {
 public:
  static constexpr int kCount = kLogColumnCount;

  ColumnOrder() { Reset(); }
  // An order that is not a rearrangement of 0 to 32 gives 0 to 32.
  explicit ColumnOrder(std::vector<int> order);

  // Logical column shown in display column i (0 to 32).
  int At(int displayColumn) const { return order_[static_cast<std::size_t>(displayColumn)]; }
  const std::vector<int>& Items() const { return order_; }

  // Moves the column at display position from to display position to, the columns between
  // shifting by one. Positions outside 0 to 32 change nothing.
  void Move(int from, int to);
  // 0 to 32 in order.
  void Reset() { order_ = DefaultOrder(kCount); }

  // The stored order of the settings file; a stored list that is not a whole order (fewer
  // than 33 items, for one) gives 0 to 32.
  void Read(const ProfileFile& ini) { *this = ColumnOrder(ReadColumnOrder(ini)); }
  void Write(ProfileFile& ini) const { WriteColumnOrder(ini, order_); }

  bool operator==(const ColumnOrder&) const = default;

 private:
  std::vector<int> order_;
};

}  // namespace zurozi
