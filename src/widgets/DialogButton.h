// A push button of a dialog: named (the tests find it by its name), and never the button
// Enter presses on its own (the dialog's keys decide what Enter does).
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace zurozi::ui {

QPushButton* MakeDialogButton(QWidget* parent, const char* objectName, const QString& caption);

}  // namespace zurozi::ui
