// The order of the 33 columns of every log grid: display column i shows logical column
// At(i). The main window owns one order that all grid views share; it is kept in the
// settings file as comma text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zurozi {

class ColumnOrder {
 public:
  static constexpr int kCount = 33;

  ColumnOrder() { Reset(); }

  // Logical column shown in display column i (0 to 32).
  int At(int displayColumn) const { return order_[displayColumn]; }

  // Moves the column at display position from to display position to, the columns between
  // shifting by one. Positions outside 0 to 32 change nothing.
  void Move(int from, int to);

  // "0" to "32" in order.
  void Reset();

  // The stored comma text ("順序" of section "共通"). A list that is not a rearrangement of
  // 0 to 32 (too few items, a number out of range, one twice, text that is not a number)
  // gives the order 0 to 32.
  void SetText(std::string_view commaText);
  std::string Text() const;

  bool operator==(const ColumnOrder&) const = default;

 private:
  std::array<int, kCount> order_{};
};

}  // namespace zurozi
