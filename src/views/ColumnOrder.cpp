/*
 * Keeps the display-to-logical column mapping a rearrangement of 0 to kCount - 1, replacing any
 * other list with the default, and moves one column by rotation.
 */
#include "views/ColumnOrder.h"

#include <algorithm>

namespace zurozi {

ColumnOrder::ColumnOrder(std::vector<int> order) : order_(std::move(order)) {
  const std::vector<int> whole = DefaultOrder(kCount);
  if (!std::is_permutation(order_.begin(), order_.end(), whole.begin(), whole.end())) Reset();
}

void ColumnOrder::Move(int from, int to) {
  if (from < 0 || from >= kCount || to < 0 || to >= kCount || from == to) return;
  auto first = order_.begin();
  // From 1 to 3 rotates positions 1 to 3 left: a,b,c,d becomes a,c,d,b.
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

}  // namespace zurozi
