/*
 * Helpers that drive Qt widgets as an operator would: show a widget and wait until it is exposed,
 * send a left-button drag as mouse events straight to a target, and choose a path in an open file
 * dialog.
 */
#include "support/ui/GuiActions.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace zurozi::testing {

bool ShowOnScreen(QWidget& widget, QSize size) {
  widget.resize(size);
  widget.show();
  return QTest::qWaitForWindowExposed(&widget);
}

void Drag(QWidget* target, QPoint from, QPoint to) {
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // The midpoint move comes first; from (0,0) to (10,20) it is at (5,10), so the target sees
  // motion with the button held before the end point.
  send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void ChooseInFileDialog(QFileDialog& dialog, const QString& path) {
  dialog.selectFile(path);
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    name->setText(path);
  static_cast<QDialog&>(dialog).accept();  // QFileDialog checks the choice first
}

}  // namespace zurozi::testing
