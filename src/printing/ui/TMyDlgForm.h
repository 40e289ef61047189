// The base of the printing subsystem's small dialogs: a dialog frame centred on the screen
// with "OK", Cancel and Help buttons at the right and the keys every small dialog has
// (Shift+Enter OK, Enter next control, Esc Cancel).
#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace zurozi::ui {

class TMyDlgForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMyDlgForm(QWidget* parent = nullptr);

  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 signals:
  void HelpRequested(int context);

 protected:
  // Where a derived dialog puts its controls, left of the buttons.
  QVBoxLayout* Body() const { return body_; }
  void showEvent(QShowEvent* event) override;

 private:
  QVBoxLayout* body_;
};

}  // namespace zurozi::ui
