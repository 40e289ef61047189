// The frame the small input dialogs share: a body of the dialog's own above OK and Cancel,
// the dialog keys (Shift+Enter OK, Enter next control, Esc Cancel) and a fixed size.
#pragma once

#include <QDialog>

class QLayout;
class QPushButton;

namespace zurozi::ui {

class SmallInputDlg : public QDialog {
  Q_OBJECT

 public:
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  // objectName: the dialog's name for tests (Latin).
  SmallInputDlg(const char* objectName, QWidget* parent);
  // Puts the body above the buttons and installs the dialog keys; called once by the
  // dialog's constructor after it has made its controls.
  void Finish(QLayout* body);
};

}  // namespace zurozi::ui
