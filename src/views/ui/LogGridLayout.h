// The set-up shared by the log grids (the log list, the search result and the entry form's
// list of earlier QSOs): sizes from the grid's font and the shared column order.
#pragma once

namespace zurozi {
class ColumnOrder;
}  // namespace zurozi

namespace zurozi::ui {

class DrawGrid;
class DrawGridModel;

// Takes the model's rows afresh, makes the last row (the new-entry row) current, and lays
// the columns out.
void SetUpLogGrid(DrawGrid& grid, DrawGridModel& model, const ColumnOrder& order);

// Row height: "Hlqgyj" + 3 pixels in the grid's font. Width of display column i: the width
// template of logical column order.At(i) + 3 pixels.
void LayOutLogColumns(DrawGrid& grid, const ColumnOrder& order);

}  // namespace zurozi::ui
