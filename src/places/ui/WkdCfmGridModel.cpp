/*
 * Gives the grid the tally's fixed row and column counts and each cell's text, converted from
 * CP932 to UTF-16 on every request.
 */
#include "places/ui/WkdCfmGridModel.h"

#include "places/WkdCfmTally.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

int WkdCfmGridModel::GridRowCount() const { return WkdCfmTally::kRows; }
int WkdCfmGridModel::GridColumnCount() const { return WkdCfmTally::kColumns; }

QString WkdCfmGridModel::CellText(int row, int column) const {
  return QString::fromStdU16String(text::Cp932ToUtf16(tally_.CellText(row, column)));
}

}  // namespace zurozi::ui
