#include "views/ColumnOrder.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <vector>

#include "text/CommaText.h"

namespace zurozi {

void ColumnOrder::Move(int from, int to) {
  if (from < 0 || from >= kCount || to < 0 || to >= kCount || from == to) return;
  auto first = order_.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

void ColumnOrder::Reset() { std::iota(order_.begin(), order_.end(), 0); }

void ColumnOrder::SetText(std::string_view commaText) {
  const std::vector<std::string> items = text::SplitCommaText(commaText);
  std::array<int, kCount> read{};
  std::array<bool, kCount> seen{};
  // Items past the 33rd are ignored, as the grid only ever reads the first 33.
  bool valid = items.size() >= kCount;
  for (int i = 0; valid && i < kCount; ++i) {
    const std::string& item = items[i];
    int value = -1;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    valid = ec == std::errc() && end == item.data() + item.size() && value >= 0 &&
            value < kCount && !seen[value];
    if (valid) {
      seen[value] = true;
      read[i] = value;
    }
  }
  if (valid)
    order_ = read;
  else
    Reset();
}

std::string ColumnOrder::Text() const {
  std::vector<std::string> items;
  items.reserve(kCount);
  for (int column : order_) items.push_back(std::to_string(column));
  return text::JoinCommaText(items);
}

}  // namespace zurozi
