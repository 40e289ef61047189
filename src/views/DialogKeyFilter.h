// The keys of the small dialogs: Shift+Enter presses OK, Enter alone moves to the next
// control, Esc presses Cancel, each key consumed. A click on a label with a buddy focuses
// the buddy. One filter serves a whole dialog: it watches the dialog and every widget in it.
#pragma once

#include <QObject>

class QAbstractButton;
class QDialog;
class QWidget;

namespace zurozi {

class DialogKeyFilter : public QObject {
  Q_OBJECT

 public:
  // Watches the dialog and its widgets from now on (widgets added later are taken up each
  // time the dialog is shown). The filter belongs to the dialog.
  DialogKeyFilter(QDialog* dialog, QAbstractButton* ok, QAbstractButton* cancel);

  // Moves the focus to the next control of the dialog that takes it, as Tab does.
  static void FocusNextControl(QDialog* dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchAll();

  QDialog* dialog_;
  QAbstractButton* ok_;
  QAbstractButton* cancel_;
};

}  // namespace zurozi
