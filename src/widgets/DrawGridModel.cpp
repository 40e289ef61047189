/*
 * Maps grid coordinates onto a Qt table model. The model's cells are the grid's scrolling cells
 * shifted by one, and the fixed row and column are served as header data.
 */
#include "widgets/DrawGridModel.h"

namespace zurozi::ui {

void DrawGridModel::Reset() {
  beginResetModel();
  // Refresh runs inside the reset, so views see the new size only at endResetModel.
  Refresh();
  endResetModel();
}

void DrawGridModel::Repaint() {
  const int rows = rowCount(), columns = columnCount();
  // A 4x3 grid has a 3x2 model, so dataChanged covers index(0,0) to index(2,1).
  if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columns > 0 ? columns - 1 : 0);
  if (rows > 0) emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

int DrawGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GridRowCount() - 1;
}

int DrawGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GridColumnCount() - 1;
}

QVariant DrawGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return CellText(index.row() + 1, index.column() + 1);
}

QVariant DrawGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Section 0 is grid cell (0, 1) for the horizontal header and cell (1, 0) for the vertical one.
  return orientation == Qt::Horizontal ? CellText(0, section + 1) : CellText(section + 1, 0);
}

}  // namespace zurozi::ui
