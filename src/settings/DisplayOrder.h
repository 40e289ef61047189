// The order in which a grid shows its columns or rows, kept as comma text under the key
// "順序": the shared column order of the log views (section "共通", 33 columns) and the row
// order of the Wkd/Cfm tally (section "WkdCfmView", 16 rows). Item i is the logical column or
// row shown at position i.
#pragma once

#include <string_view>
#include <vector>

namespace zurozi {

class ProfileFile;

constexpr int kLogColumnCount = 33;
constexpr int kWkdCfmRowCount = 16;

// 0, 1, ... count - 1.
std::vector<int> DefaultOrder(int count);

// The stored order when it holds each number from 0 to count - 1 exactly once; anything else
// (too few or too many items, a number out of range or twice, a text that is not a number)
// gives the default order, so that no position ever names a column that does not exist.
std::vector<int> ReadDisplayOrder(const ProfileFile& ini, std::string_view section, int count);
void WriteDisplayOrder(ProfileFile& ini, std::string_view section, const std::vector<int>& order);

std::vector<int> ReadColumnOrder(const ProfileFile& ini);
void WriteColumnOrder(ProfileFile& ini, const std::vector<int>& order);
std::vector<int> ReadWkdCfmRowOrder(const ProfileFile& ini);
void WriteWkdCfmRowOrder(ProfileFile& ini, const std::vector<int>& order);

}  // namespace zurozi
