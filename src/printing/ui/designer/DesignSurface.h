// The page of the layout designer: the printer's page at one pixel per design unit, white
// with its unprintable margins grey, the millimetre grid, the items drawn through the same
// display list the print runs draw, the selection with its corner handles, and the mouse:
// selecting, dragging, resizing by a handle, the rubber band of the line and rectangle
// tools, and the log grid's column drags. Only the part of the page that changed is
// repainted while something is dragged.
#pragma once

#include <QWidget>
#include <optional>

#include "printing/DesignGeometry.h"
#include "printing/DisplayList.h"
#include "printing/LayoutDesigner.h"
#include "printing/ui/paint/DisplayListPainter.h"

namespace zurozi::ui {

enum class GridLines { None, Solid, Dotted };

class DesignSurface : public QWidget {
  Q_OBJECT

 public:
  DesignSurface(printing::LayoutDesigner& designer, QWidget* parent = nullptr);

  // The page's size follows the designer's page metrics.
  void PageChanged();
  // Something in the layout changed: redrawn as a whole.
  void LayoutChanged();

  void SetGridLines(GridLines lines);
  GridLines Lines() const { return lines_; }
  void SetGreyBackground(bool grey);
  bool GreyBackground() const { return grey_; }

  // The line (71) or rectangle (72) tool, or 0 for none; the selection is cleared.
  void SetTool(int tool);
  int Tool() const { return tool_; }
  // The pen new shapes take.
  printing::PrnPen CurrentPen;

  // The box the surface shows for an item, in design units (a column: its cell in the heading
  // row; the grid: the whole grid).
  QRect ItemRect(const printing::TPrnCommand& item) const;
  QRect GridRect() const;
  // The column under the point, or −1.
  int ColumnAt(QPoint p) const;
  // The text item or image under the point, front first, or null.
  printing::TPrnCommand* ItemAt(QPoint p) const;

 signals:
  void MouseMoved(QPoint designPoint);
  void SelectionChanged();
  // An item moved or changed size (for the status line).
  void ItemChanged();
  // The rubber band ended: the tool buttons pop up.
  void ToolFinished();
  void PopupRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  enum class Drag { None, Item, Handle, Rubber, Grid, Heading, ColumnWidth };
  const printing::DisplayList& Page();
  void Select(printing::TPrnCommand* item);
  // The area an item covers on screen, with its handles and pen.
  QRect Footprint(const printing::TPrnCommand* item) const;
  void UpdateCursor(QPoint p, Qt::KeyboardModifiers modifiers);
  void PaintGrid(QPainter& painter, const QRect& area) const;
  void PaintHandles(QPainter& painter, const printing::TPrnCommand& item) const;
  QString HintAt(QPoint p) const;

  printing::LayoutDesigner& designer_;
  printing::DisplayListPainter painter_;
  std::optional<printing::DisplayList> page_;
  GridLines lines_ = GridLines::Solid;
  bool grey_ = true;
  int tool_ = 0;

  Drag drag_ = Drag::None;
  QPoint grab_;            // the pointer's offset inside the dragged item or grid
  int corner_ = -1;        // the handle dragged
  int column_ = -1;        // the column whose heading or border is dragged
  QPoint rubberStart_, rubberEnd_;
  QRect dirty_;            // what the drag covered before this move
};

}  // namespace zurozi::ui
