// The texts of a draw grid, addressed as the grid shows them: row 0 is the fixed title row,
// column 0 the fixed column, and the cells from (1, 1) on scroll. DrawGrid shows row 0 in
// its column header and column 0 in its row header, so that both stay in place while the
// rest scrolls; the Qt model indexes are the grid's cells shifted by one.
#pragma once

#include <QAbstractTableModel>
#include <QString>

namespace zurozi::ui {

class DrawGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Rows and columns of the grid, the fixed ones included (so at least 1 each).
  virtual int GridRowCount() const = 0;
  virtual int GridColumnCount() const = 0;
  virtual QString CellText(int row, int column) const = 0;

  // Everything has changed (rows added, removed, reordered, or the columns rearranged).
  void Reset();
  // The texts changed in place; the rows are the same.
  void Repaint();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 protected:
  // Called between the start and the end of a reset, to take the new size.
  virtual void Refresh() {}
};

}  // namespace zurozi::ui
