/*
 * Keeps the field order as two arrays that invert each other: order_ lists the fields by place and
 * position_ gives each field's place, both filled together in FromNumbers. Settings text is split
 * on commas, each item read as a field number and repaired into a full permutation; Next walks
 * order_ round from a field's place.
 */
#include "entry/InputOrder.h"

#include "settings/ProfileFile.h"
#include "text/CommaText.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
const std::string& Key() { return SJ("入力順"); }

// A field number written in decimal digits, or -1.
int FieldNumberOf(const std::string& item) {
  // At most three digits and nothing else, so "036" reads as 36 while a sign, a space or a longer
  // text is refused.
  if (item.empty() || item.size() > 3) return -1;
  int n = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n < kFieldCount ? n : -1;
}
}  // namespace

InputOrder::InputOrder() {
  for (int i = 0; i < kFieldCount; ++i) order_[i] = position_[i] = i;
}

InputOrder InputOrder::FromNumbers(const std::vector<int>& numbers) {
  InputOrder o;
  std::array<bool, kFieldCount> taken{};
  std::size_t n = 0;
  for (int field : numbers) {
    // E.g. {5, 5, 40, 2} takes 5 and 2, drops the repeat and the 40, and the loop below appends 0,
    // 1, 3, 4, 6 to 36.
    if (field < 0 || field >= kFieldCount || taken[field]) continue;
    taken[field] = true;
    o.order_[n++] = field;
  }
  for (int field = 0; field < kFieldCount; ++field)
    if (!taken[field]) o.order_[n++] = field;
  for (int i = 0; i < kFieldCount; ++i) o.position_[o.order_[i]] = i;
  return o;
}

InputOrder InputOrder::FromItems(const std::vector<std::string>& items) {
  std::vector<int> numbers;
  numbers.reserve(items.size());
  for (const std::string& item : items) numbers.push_back(FieldNumberOf(item));
  return FromNumbers(numbers);
}

InputOrder InputOrder::FromText(std::string_view commaText) {
  return FromItems(text::SplitCommaText(commaText));
}

InputOrder InputOrder::Read(const ProfileFile& ini) {
  return FromText(ini.ReadString("DataInput", Key(), ""));
}

void InputOrder::Write(ProfileFile& ini, std::string_view section) const {
  // Erasing first keeps the new key even when section has the same name as Key().
  ini.EraseSection(Key());
  ini.WriteString(section, Key(), ToText());
}

std::string InputOrder::ToText() const {
  std::vector<std::string> items;
  for (int field : order_) items.push_back(std::to_string(field));
  return text::JoinCommaText(items);
}

int InputOrder::Next(int from, bool forward, const std::function<bool(int)>& isTabStop) const {
  const int start = Position(from);
  for (int step = 1; step < kFieldCount; ++step) {
    // Going backward adds kFieldCount - step rather than subtracting, so the index never goes
    // negative: from place 0, step 1 backward lands on place 36.
    const int at = (start + (forward ? step : kFieldCount - step)) % kFieldCount;
    if (isTabStop(order_[at])) return order_[at];
  }
  return from;
}

}  // namespace zurozi
