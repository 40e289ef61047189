#include "app/ChangeNotice.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace zurozi::ui {

void BroadcastNotice(QMdiArea* area, Notice notice) {
  // A child may close itself on a notice; the others are still told.
  QList<QPointer<QMdiSubWindow>> children;
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) children.append(w);
  for (qsizetype i = children.size() - 1; i >= 0; --i) {
    if (!children[i]) continue;
    QWidget* child = children[i]->widget();
    if (!child) continue;
    ChangeNotice event(notice);
    QCoreApplication::sendEvent(child, &event);
  }
}

}  // namespace zurozi::ui
