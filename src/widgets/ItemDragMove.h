// Moving an item of a list by dragging it with the left mouse button: the dragged item goes
// to the place of the item it is dropped on, or to the end when it is dropped below the last
// item. The list's owner is told the two rows and does the move itself.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractItemView;

namespace zurozi::ui {

class ItemDragMove : public QObject {
  Q_OBJECT

 public:
  // The helper belongs to the view. move(from, to) is called for a drop on another row.
  ItemDragMove(QAbstractItemView* view, std::function<void(int from, int to)> move);

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int DropRow(const QPoint& at) const;

  QAbstractItemView* view_;
  QWidget* viewport_;
  std::function<void(int, int)> move_;
  bool enabled_ = true;
  int from_ = -1;  // the row pressed on, -1 when no drag is under way
  bool dragging_ = false;
  QPoint pressedAt_;
};

}  // namespace zurozi::ui
