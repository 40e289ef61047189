// A print layout in memory: the free items back to front, the log grid's columns left to
// right with the grid's position and rows, the print start offset and the grid pitch of the
// designer. Card layouts use the free items; log layouts use both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "printing/PageMetrics.h"
#include "printing/TPrnCommand.h"

namespace zurozi::printing {

inline const char* const kNoNameLayout = "NONENAME.PRT";

struct LogGrid {
  int Left = 0, Top = 0;
  int RowCount = 2;  // row 0 is the heading row; the others hold one QSO each
};

class PrintLayout {
 public:
  std::string LoadFileName = kNoNameLayout;
  float GridPitch = 5.0f;  // mm, at least 1
  float PrintOffsetX = 0, PrintOffsetY = 0;  // mm, added to every position of a card
  std::vector<std::unique_ptr<TPrnCommand>> Items;    // back to front
  std::vector<std::unique_ptr<TPrnCommand>> Columns;  // left to right
  LogGrid Grid;

  // Back to a new layout: no items, no columns, "NONENAME.PRT".
  void Clear();
  bool HasContent() const { return !Items.empty() || !Columns.empty(); }

  // The grid's geometry: each column is its item's width + 5, each row the largest column
  // item height + 2; separators are one unit.
  int ColumnWidth(std::size_t column) const { return Columns[column]->Width + 5; }
  int RowHeight() const;
  int LinesPerPage() const { return Grid.RowCount - 1; }
  // How many rows fit between the grid's top and the bottom of the printable page.
  int FittingRows(const PageMetrics& page, int scrollY = 0) const;

  // Appends a log column; the first one gives the grid every row that fits.
  void AddColumn(std::unique_ptr<TPrnCommand> column, const PageMetrics& page, Prompter& prompter);
  // After the columns changed: when fewer rows fit than the grid has, the grid is reduced
  // and the operator is told "印刷行数を調整しました。確認してください。". True when reduced.
  bool Relayout(const PageMetrics& page, Prompter& prompter);
  // The lines per page chosen by the operator, 1 to the fitting rows − 1; false otherwise.
  bool SetLinesPerPage(int lines, const PageMetrics& page);
};

}  // namespace zurozi::printing
