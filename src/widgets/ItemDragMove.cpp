#include "widgets/ItemDragMove.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

namespace zurozi::ui {

ItemDragMove::ItemDragMove(QAbstractItemView* view, std::function<void(int, int)> move)
    : QObject(view), view_(view), viewport_(view->viewport()), move_(std::move(move)) {
  view_->setDragEnabled(false);  // the drag is done here, without Qt's drag and drop
  viewport_->installEventFilter(this);
}

int ItemDragMove::DropRow(const QPoint& at) const {
  const QModelIndex index = view_->indexAt(at);
  if (index.isValid()) return index.row();
  const int rows = view_->model() ? view_->model()->rowCount() : 0;
  if (rows == 0) return -1;
  // Below the last item: the end. Anywhere else outside the items: no drop.
  const QRect last = view_->visualRect(view_->model()->index(rows - 1, 0));
  return at.y() > last.bottom() ? rows - 1 : -1;
}

bool ItemDragMove::eventFilter(QObject* watched, QEvent* event) {
  // The viewport's last events come while the view is being destroyed: the view is not
  // touched for any event but the mouse's.
  if (watched != viewport_ || !enabled_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      from_ = -1;
      dragging_ = false;
      if (mouse->button() != Qt::LeftButton) break;
      const QModelIndex index = view_->indexAt(mouse->position().toPoint());
      if (index.isValid()) {
        from_ = index.row();
        pressedAt_ = mouse->position().toPoint();
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (from_ < 0 || !(mouse->buttons() & Qt::LeftButton)) break;
      if (!dragging_ && (mouse->position().toPoint() - pressedAt_).manhattanLength() >=
                            QApplication::startDragDistance()) {
        dragging_ = true;
        viewport_->setCursor(Qt::DragMoveCursor);
      }
      // While dragging, the pressed item stays the selected one: the move would otherwise
      // select the rows it passes over.
      return dragging_;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const bool dropped = dragging_ && mouse->button() == Qt::LeftButton;
      const int from = from_;
      from_ = -1;
      dragging_ = false;
      if (!dropped) break;
      viewport_->unsetCursor();
      const int to = DropRow(mouse->position().toPoint());
      if (to >= 0 && to != from) move_(from, to);
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace zurozi::ui
