#include "widgets/DrawGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "widgets/DrawGridModel.h"

namespace zurozi::ui {

namespace {

// A fixed cell: button face with a raised edge, its text at the grid's offset.
void PaintFixedCell(QPainter& painter, const QRect& rect, const QString& text, const DrawGrid& grid) {
  const QPalette& palette = grid.palette();
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, palette.button());
  painter.setPen(palette.color(QPalette::Light));
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  painter.setPen(palette.color(QPalette::Dark));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.setPen(palette.color(QPalette::ButtonText));
  painter.setFont(grid.font());
  const QPoint at = rect.topLeft() + grid.TextOffset();
  painter.drawText(QRect(at, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   text);
  painter.restore();
}

// The fixed title row (horizontal) and the fixed column (vertical).
class FixedHeader : public QHeaderView {
 public:
  FixedHeader(Qt::Orientation orientation, DrawGrid* grid) : QHeaderView(orientation, grid), grid_(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid() || !model()) return;
    PaintFixedCell(*painter, rect, model()->headerData(logicalIndex, orientation()).toString(), *grid_);
  }

 private:
  DrawGrid* grid_;
};

// The scrolling cells: plain background, the current cell highlighted while the window is
// active, the text at the grid's offset and clipped to the cell.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(DrawGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool lit = grid_->Highlight() && index == grid_->currentIndex();
    const QPalette& palette = grid_->palette();
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, lit ? palette.highlight() : palette.base());
    painter->setPen(palette.color(lit ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(grid_->font());
    const QPoint at = option.rect.topLeft() + grid_->TextOffset();
    painter->drawText(QRect(at, option.rect.bottomRight()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  DrawGrid* grid_;
};

}  // namespace

DrawGrid::DrawGrid(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
  setVerticalHeader(new FixedHeader(Qt::Vertical, this));
  setItemDelegate(new CellPainter(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setShowGrid(true);
  setCornerButtonEnabled(false);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  // The cell above the fixed column is the table's corner button.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_) corner_->installEventFilter(this);

  connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { OnSectionMoved(Qt::Horizontal, from, to); });
  connect(verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { OnSectionMoved(Qt::Vertical, from, to); });
  // Scrolling by the operator keeps the current cell on screen; the check runs once the
  // scroll bar has taken its new value.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] {
      QMetaObject::invokeMethod(this, &DrawGrid::KeepCurrentOnScreen, Qt::QueuedConnection);
    });
}

void DrawGrid::SetGridModel(DrawGridModel* model) {
  if (model_) disconnect(model_, &QAbstractItemModel::modelReset, this, nullptr);
  model_ = model;
  setModel(model);
  SetRowHeight(rowHeight_);
  // After a reset the view lays its rows out only later; until then the scroll bars keep the
  // old row count, and a current cell set at once beyond it could not be scrolled to (the
  // new rows of an import stayed below the window). The scroll range follows the reset at once.
  if (model_)
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateGeometries(); });
}

void DrawGrid::SetTextOffset(QPoint offset) {
  textOffset_ = offset;
  viewport()->update();
}

void DrawGrid::SetColumnsMovable(bool movable) { horizontalHeader()->setSectionsMovable(movable); }
void DrawGrid::SetRowsMovable(bool movable) { verticalHeader()->setSectionsMovable(movable); }

void DrawGrid::SetRowHeight(int height) {
  rowHeight_ = height;
  horizontalHeader()->setFixedHeight(height);
  QHeaderView* rows = verticalHeader();
  if (rows->defaultSectionSize() != height) {
    // Every row takes the new height; the per-row notices of a large log are not needed,
    // as the whole grid is laid out again at once.
    const bool blocked = rows->blockSignals(true);
    rows->setDefaultSectionSize(height);
    rows->blockSignals(blocked);
    updateGeometries();
    viewport()->update();
  }
}

void DrawGrid::SetColumnWidth(int column, int width) {
  if (column == 0)
    verticalHeader()->setFixedWidth(width);
  else
    setColumnWidth(column - 1, width);
  updateGeometries();
}

int DrawGrid::ColumnWidth(int column) const {
  return column == 0 ? verticalHeader()->width() : columnWidth(column - 1);
}

int DrawGrid::RowCount() const { return model_ ? model_->GridRowCount() : 1; }
int DrawGrid::ColCount() const { return model_ ? model_->GridColumnCount() : 1; }

int DrawGrid::Row() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

int DrawGrid::Col() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() + 1 : 0;
}

bool DrawGrid::SetCurrentCell(int row, int column) {
  if (!model_ || row < 1 || row >= RowCount() || column < 1 || column >= ColCount()) return false;
  setCurrentIndex(model_->index(row - 1, column - 1));
  return true;
}

bool DrawGrid::SetRow(int row) { return SetCurrentCell(row, std::max(Col(), 1)); }
bool DrawGrid::SetCol(int column) { return SetCurrentCell(std::max(Row(), 1), column); }

int DrawGrid::TopRow() const { return verticalScrollBar()->value() + 1; }
int DrawGrid::LeftCol() const { return horizontalScrollBar()->value() + 1; }

bool DrawGrid::SetTopRow(int row) {
  if (row < 1 || row >= RowCount()) return false;
  verticalScrollBar()->setValue(row - 1);
  return true;
}

bool DrawGrid::SetLeftCol(int column) {
  if (column < 1 || column >= ColCount()) return false;
  horizontalScrollBar()->setValue(column - 1);
  return true;
}

int DrawGrid::VisibleRowCount() const {
  const int height = viewport()->height();
  return std::max(1, rowHeight_ > 0 ? height / rowHeight_ : 1);
}

int DrawGrid::VisibleColCount() const {
  const int width = viewport()->width();
  int used = 0, count = 0;
  for (int column = LeftCol(); column < ColCount(); ++column) {
    used += ColumnWidth(column);
    if (used > width) break;
    ++count;
  }
  return std::max(1, count);
}

GridCursor DrawGrid::Place() const {
  // A grid never shown still holds the scrolling it was given.
  if (pendingScroll_) return {Row(), Col(), pendingPlace_.TopRow, pendingPlace_.LeftCol};
  return {Row(), Col(), TopRow(), LeftCol()};
}

void DrawGrid::SetPlace(const GridCursor& place) {
  SetRow(place.Row);
  SetCol(place.Col);
  // Only a scrolling that differs from the grid's own is kept: a grid not yet shown still
  // shows its first rows, and scrolls to its current cell when shown.
  GridCursor scroll = Place();
  bool moved = false;
  if (place.TopRow >= 1 && place.TopRow < RowCount() && place.TopRow != scroll.TopRow) {
    scroll.TopRow = place.TopRow;
    moved = true;
  }
  if (place.LeftCol >= 1 && place.LeftCol < ColCount() && place.LeftCol != scroll.LeftCol) {
    scroll.LeftCol = place.LeftCol;
    moved = true;
  }
  if (!moved) return;
  pendingPlace_ = scroll;
  pendingScroll_ = true;
  if (isVisible()) ApplyPendingScroll();
}

void DrawGrid::ReadPlace(const ProfileFile& ini, std::string_view section) {
  GridCursor place = Place();
  ReadGridCursor(ini, section, place);
  SetPlace(place);
}

void DrawGrid::WritePlace(ProfileFile& ini, std::string_view section) const {
  WriteGridCursor(ini, section, Place());
}

void DrawGrid::ApplyPendingScroll() {
  if (!pendingScroll_) return;
  pendingScroll_ = false;
  executeDelayedItemsLayout();
  updateGeometries();
  SetTopRow(pendingPlace_.TopRow);
  SetLeftCol(pendingPlace_.LeftCol);
}

void DrawGrid::SetHighlight(bool on) {
  if (highlight_ == on) return;
  highlight_ = on;
  viewport()->update();
}

void DrawGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid()) emit CellSelected(current.row() + 1, current.column() + 1);
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    emit OpenRequested();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void DrawGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) SetCurrentCell(index.row() + 1, index.column() + 1);
    emit ContextRequested(event->globalPosition().toPoint());
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit OpenRequested();
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

void DrawGrid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // Once the window has its size (its frame lays it out after this), the grid scrolls to the
  // place it was given, or else to its current cell.
  QMetaObject::invokeMethod(this, &DrawGrid::ScrollIntoPlace, Qt::QueuedConnection);
}

void DrawGrid::ScrollIntoPlace() {
  if (pendingScroll_) {
    ApplyPendingScroll();
  } else if (currentIndex().isValid()) {
    executeDelayedItemsLayout();
    updateGeometries();
    scrollTo(currentIndex());
  }
}

bool DrawGrid::eventFilter(QObject* watched, QEvent* event) {
  const bool inColumnTitles = watched == horizontalHeader()->viewport();
  const bool inFixedColumn = watched == verticalHeader()->viewport();
  if (watched == corner_ && corner_) {
    // The corner cell: drawn like the other fixed cells, with the text of cell (0, 0).
    if (event->type() == QEvent::Paint) {
      PaintCorner(corner_);
      return true;
    }
    return QTableView::eventFilter(watched, event);
  }
  if (!inColumnTitles && !inFixedColumn) return QTableView::eventFilter(watched, event);

  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit OpenRequested();
    return true;
  }
  if (event->type() != QEvent::MouseButtonPress) return QTableView::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint pos = mouse->position().toPoint();
  if (inFixedColumn && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)) {
    const int section = verticalHeader()->logicalIndexAt(pos.y());
    if (section >= 0) SetRow(section + 1);
  }
  if (inColumnTitles && mouse->button() == Qt::RightButton) {
    const int section = horizontalHeader()->logicalIndexAt(pos.x());
    if (section >= 0) SetCol(section + 1);
  }
  if (mouse->button() == Qt::RightButton) {
    emit ContextRequested(mouse->globalPosition().toPoint());
    return true;
  }
  // A left press on a title starts a column drag; on the fixed column it may start a row drag.
  return inFixedColumn && !verticalHeader()->sectionsMovable();
}

void DrawGrid::PaintCorner(QWidget* corner) {
  QPainter painter(corner);
  PaintFixedCell(painter, corner->rect(), model_ ? model_->CellText(0, 0) : QString(), *this);
}

void DrawGrid::OnSectionMoved(Qt::Orientation orientation, int oldVisual, int newVisual) {
  if (revertingMove_) return;
  // The header itself stays in model order; the owner rearranges its model instead.
  QHeaderView* header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
  revertingMove_ = true;
  header->moveSection(newVisual, oldVisual);
  revertingMove_ = false;
  if (orientation == Qt::Horizontal)
    emit ColumnMoved(oldVisual + 1, newVisual + 1);
  else
    emit RowMoved(oldVisual + 1, newVisual + 1);
}

void DrawGrid::KeepCurrentOnScreen() {
  if (!model_ || Row() < 1) return;
  const int top = TopRow(), bottom = std::min(top + VisibleRowCount() - 1, RowCount() - 1);
  const int left = LeftCol(), right = std::min(left + VisibleColCount() - 1, ColCount() - 1);
  const int row = std::clamp(Row(), top, std::max(top, bottom));
  const int column = std::clamp(Col(), left, std::max(left, right));
  if (row != Row() || column != Col()) SetCurrentCell(row, column);
}

}  // namespace zurozi::ui
