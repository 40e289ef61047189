// A grid drawn by the program, in the manner of the station's log windows: one fixed title
// row and one fixed column that stay in place while the cells scroll, lines between all
// cells, every text drawn at a fixed offset from its cell's top-left corner, and the current
// cell highlighted only while the owning window is active. Rows and columns are addressed in
// grid coordinates: row 0 is the title row and column 0 the fixed column, as in the
// settings' "Row", "Col", "TopRow" and "LeftCol".
//
// Dragging a column (or a row, when allowed) does not rearrange the grid itself: the grid
// reports the move, and its owner changes the order its model follows.
#pragma once

#include <string_view>

#include <QPoint>
#include <QTableView>

#include "settings/GridCursor.h"

namespace zurozi {
class ProfileFile;
}  // namespace zurozi

namespace zurozi::ui {

class DrawGridModel;

class DrawGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DrawGrid(QWidget* parent = nullptr);

  void SetGridModel(DrawGridModel* model);
  DrawGridModel* GridModel() const { return model_; }

  // Where each text is drawn, from the top-left corner of its cell.
  void SetTextOffset(QPoint offset);
  QPoint TextOffset() const { return textOffset_; }
  void SetColumnsMovable(bool movable);
  void SetRowsMovable(bool movable);

  // Sizes in pixels; every row has the same height, the title row included.
  void SetRowHeight(int height);
  int RowHeight() const { return rowHeight_; }
  void SetColumnWidth(int column, int width);  // column 0 is the fixed column
  int ColumnWidth(int column) const;

  int RowCount() const;
  int ColCount() const;

  // The current cell. Setting a row or column outside the scrolling cells is refused (false).
  int Row() const;
  int Col() const;
  bool SetRow(int row);
  bool SetCol(int column);
  // The first scrolling row and column on screen; the rows that fit wholly on screen.
  int TopRow() const;
  int LeftCol() const;
  bool SetTopRow(int row);
  bool SetLeftCol(int column);
  int VisibleRowCount() const;
  int VisibleColCount() const;

  GridCursor Place() const;
  // Applies each part the grid accepts, in the order row, column, top row, left column. A
  // grid not yet on screen applies the scrolling parts once it is shown.
  void SetPlace(const GridCursor& place);

  // The keys "Row", "Col", "TopRow" and "LeftCol" of the window's section of the settings
  // file: read as SetPlace takes them (a missing key keeps what the grid has), and written.
  void ReadPlace(const ProfileFile& ini, std::string_view section);
  void WritePlace(ProfileFile& ini, std::string_view section) const;

  // The highlight of the current cell: on while the window is active.
  void SetHighlight(bool on);
  bool Highlight() const { return highlight_; }

 signals:
  // The current cell changed (grid coordinates).
  void CellSelected(int row, int column);
  // Double click, or Enter: open the current row.
  void OpenRequested();
  // Right button: the clicked cell has become current where it could; globalPos is where
  // the pop-up menu belongs.
  void ContextRequested(QPoint globalPos);
  // A column or row dragged from one grid position to another.
  void ColumnMoved(int from, int to);
  void RowMoved(int from, int to);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSectionMoved(Qt::Orientation orientation, int oldVisual, int newVisual);
  void KeepCurrentOnScreen();
  bool SetCurrentCell(int row, int column);
  void ApplyPendingScroll();
  void ScrollIntoPlace();
  void PaintCorner(QWidget* corner);

  DrawGridModel* model_ = nullptr;
  QWidget* corner_ = nullptr;
  QPoint textOffset_{1, 2};
  int rowHeight_ = 18;
  bool highlight_ = false;
  bool revertingMove_ = false;
  bool pendingScroll_ = false;
  GridCursor pendingPlace_;
};

}  // namespace zurozi::ui
