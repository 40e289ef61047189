// What the operator does with the mouse and the screen, for the Qt Test programs.
#pragma once

#include <QPoint>
#include <QSize>

class QFileDialog;
class QString;
class QWidget;

namespace zurozi::testing {

// Shows the widget at the given size and waits until it is on screen; false if it never was.
bool ShowOnScreen(QWidget& widget, QSize size);

// A left-button drag: press, two moves with the button held, release (QTest's own mouse
// moves do not hold the button).
void Drag(QWidget* target, QPoint from, QPoint to);

// Chooses a file or folder in an open file dialog and accepts it, as typing its path in the
// name field and pressing OK would. The dialog's own selectFile leaves the name field alone
// while that field has the focus, which the offscreen platform gives it at an unforeseeable
// moment; so the path is put into the field itself.
void ChooseInFileDialog(QFileDialog& dialog, const QString& path);

}  // namespace zurozi::testing
