// What the operator does with the mouse and the screen, for the Qt Test programs.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace zurozi::testing {

// Shows the widget at the given size and waits until it is on screen; false if it never was.
bool ShowOnScreen(QWidget& widget, QSize size);

// A left-button drag: press, two moves with the button held, release (QTest's own mouse
// moves do not hold the button).
void Drag(QWidget* target, QPoint from, QPoint to);

}  // namespace zurozi::testing
