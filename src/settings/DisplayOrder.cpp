/*
 * Reads and writes a grid's display order as comma text under one key per section. Reading accepts
 * only a list that is a permutation of 0 to count - 1, and any other list gives the default order.
 * The column and Wkd/Cfm helpers only fix the section and the count.
 */
#include "settings/DisplayOrder.h"

#include <string>

#include "settings/ProfileFile.h"
#include "text/CommaText.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
const std::string& OrderKey() { return SJ("順序"); }

// "0" to "999": the exact text of a small number, nothing else.
int SmallNumber(const std::string& item) {
  // Leading zeros, signs and more than three characters are rejected: "01" and "1000" give -1, so
  // each number has one spelling.
  if (item.empty() || item.size() > 3 || (item.size() > 1 && item[0] == '0')) return -1;
  int value = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace

std::vector<int> DefaultOrder(int count) {
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  return order;
}

std::vector<int> ReadDisplayOrder(const ProfileFile& ini, std::string_view section, int count) {
  std::vector<std::string> items =
      text::SplitCommaText(ini.ReadString(section, OrderKey(), "", static_cast<std::size_t>(-1)));
  // With exactly count items, each in range and none repeated, the result is a permutation. With
  // count 3, "2,0,1" gives {2,0,1}, while "2,0,2" fails at the second 2 and gives {0,1,2}.
  if (items.size() != static_cast<std::size_t>(count)) return DefaultOrder(count);
  std::vector<int> order;
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (const std::string& item : items) {
    int n = SmallNumber(item);
    if (n < 0 || n >= count || seen[static_cast<std::size_t>(n)]) return DefaultOrder(count);
    seen[static_cast<std::size_t>(n)] = true;
    order.push_back(n);
  }
  return order;
}

void WriteDisplayOrder(ProfileFile& ini, std::string_view section, const std::vector<int>& order) {
  std::vector<std::string> items;
  // The order is written as given; only reading checks it.
  for (int n : order) items.push_back(std::to_string(n));
  ini.WriteString(section, OrderKey(), text::JoinCommaText(items));
}

std::vector<int> ReadColumnOrder(const ProfileFile& ini) {
  return ReadDisplayOrder(ini, SJ("共通"), kLogColumnCount);
}

void WriteColumnOrder(ProfileFile& ini, const std::vector<int>& order) {
  WriteDisplayOrder(ini, SJ("共通"), order);
}

std::vector<int> ReadWkdCfmRowOrder(const ProfileFile& ini) {
  return ReadDisplayOrder(ini, "WkdCfmView", kWkdCfmRowCount);
}

void WriteWkdCfmRowOrder(ProfileFile& ini, const std::vector<int>& order) {
  WriteDisplayOrder(ini, "WkdCfmView", order);
}

}  // namespace zurozi
