// The rig and antenna table: per band slot, the rig and antenna used at the home station
// and when portable, kept in four lists of the settings with one item per band slot. Row 0
// holds the column titles and column 0 the band labels; cell (row r, column c >= 1) is item
// r - 1 of column c's list.
#pragma once

#include <string>

namespace zurozi {

class TSettings;
struct TMyStrList;

constexpr int kRigAntColumns = 5;
constexpr int kRigAntRows = 16;
// An item picked from a history for a cell is at most this long (bytes).
constexpr int kRigAntItemLength = 40;

// A cell of a list column: rows 1 to 15, columns 1 to 4.
bool IsRigAntItemCell(int row, int column);
// The text of any cell (titles, band labels, items); empty outside the table.
std::string RigAntCellText(const TSettings& settings, int row, int column);
// Stores the text as the item of a list cell; other cells are left alone.
void SetRigAntItem(TSettings& settings, int row, int column, const std::string& text);

// The history a list cell picks from: the own rigs ("MyRig") for the rig columns 1 and 3,
// the own antennas ("MyAnt") for 2 and 4.
TMyStrList& RigAntHistory(TSettings& settings, int column);
// The list editor's caption for a cell: the band's row label followed by the column title.
std::string RigAntPickCaption(int row, int column);

}  // namespace zurozi
