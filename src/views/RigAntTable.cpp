/*
 * Maps cells of the rig and antenna table onto TSettings through pointers to members. Each list
 * column names the settings list it edits and the history its picks come from. Titles are
 * converted to CP932 once and kept. Row labels come from the band slot of row - 1.
 */
#include "views/RigAntTable.h"

#include <array>
#include <cstddef>
#include <vector>

#include "places/BandIndex.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// The band column has null pointers; every function below handles column 0, or maps it elsewhere,
// before dereferencing them.
struct RigAntColumn {
  const char* title;  // UTF-8
  TMyStrList TSettings::*list;
  TMyStrList TSettings::*history;
};

const std::array<RigAntColumn, kRigAntColumns>& Columns() {
  static const std::array<RigAntColumn, kRigAntColumns> columns = {{
      {" Band ", nullptr, nullptr},
      {"無線機（常置場所）", &TSettings::Rig, &TSettings::MyRig},
      {"アンテナ（常置場所）", &TSettings::Ant, &TSettings::MyAnt},
      {"無線機（移動）", &TSettings::OutRig, &TSettings::MyRig},
      {"アンテナ（移動）", &TSettings::OutAnt, &TSettings::MyAnt},
  }};
  return columns;
}

const std::string& Title(int column) {
  // The lambda runs once, on the first call, so each title is converted only once.
  static const std::array<std::string, kRigAntColumns> titles = [] {
    std::array<std::string, kRigAntColumns> t;
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = text::Utf8ToCp932(Columns()[c].title);
    return t;
  }();
  return titles[static_cast<std::size_t>(column)];
}

// The band's row label right-aligned in six characters.
std::string BandLabel(int row) {
  // Row 1 is band slot 0, because row 0 holds the titles.
  const std::string& label = BandRowLabel(row - 1);
  // A label "7" becomes five blanks then "7"; labels of six or more characters are kept whole.
  return std::string(label.size() < 6 ? 6 - label.size() : 0, ' ') + label;
}

}  // namespace

bool IsRigAntItemCell(int row, int column) {
  return row >= 1 && row < kRigAntRows && column >= 1 && column < kRigAntColumns;
}

std::string RigAntCellText(const TSettings& settings, int row, int column) {
  if (row < 0 || row >= kRigAntRows || column < 0 || column >= kRigAntColumns) return {};
  if (row == 0) return Title(column);
  if (column == 0) return BandLabel(row);
  // Only columns 1 to 4 reach this line, because rows 0 and column 0 have returned above.
  const std::vector<std::string>& items = (settings.*Columns()[column].list).Items;
  const std::size_t index = static_cast<std::size_t>(row - 1);
  // A list shorter than the table leaves its lower cells blank.
  return index < items.size() ? items[index] : std::string();
}

void SetRigAntItem(TSettings& settings, int row, int column, const std::string& text) {
  if (!IsRigAntItemCell(row, column)) return;
  std::vector<std::string>& items = (settings.*Columns()[column].list).Items;
  const std::size_t index = static_cast<std::size_t>(row - 1);
  // Growing fills the skipped slots with empty strings: writing row 5 into an empty list makes
  // five items.
  if (items.size() <= index) items.resize(index + 1);
  items[index] = text;
}

TMyStrList& RigAntHistory(TSettings& settings, int column) {
  // A column outside 1 to 4 falls back to column 1's history.
  return settings.*Columns()[column >= 1 && column < kRigAntColumns ? column : 1].history;
}

std::string RigAntPickCaption(int row, int column) {
  return BandLabel(row) + Title(column);
}

}  // namespace zurozi
