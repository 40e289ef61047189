// The keys of the dialogs: Shift+Enter presses OK (when it is enabled), Enter alone moves to
// the next control (a focused push button is pressed instead), Esc presses Cancel, each key
// consumed. A click on a label with a buddy focuses the buddy. One filter serves a whole
// dialog: it watches the dialog and every widget in it, taking up widgets added later each
// time the dialog is shown. Every dialog of the program installs this filter.
#pragma once

#include <QObject>

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QWidget;

namespace zurozi::ui {

class DialogKeyFilter : public QObject {
  Q_OBJECT

 public:
  // The whole set of rules for a dialog with its OK and Cancel buttons. The filter belongs to
  // the dialog.
  DialogKeyFilter(QDialog* dialog, QAbstractButton* ok, QAbstractButton* cancel);

  // The label rule alone, for a large dialog whose Enter and Esc keep their usual meaning
  // (the options dialog).
  static void InstallLabelFocus(QDialog* dialog);

  // Moves the focus to the next control of the dialog that takes it, as Tab does.
  static void FocusNextControl(QDialog* dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DialogKeyFilter(QDialog* dialog);
  void WatchAll();
  bool DialogKey(QKeyEvent* key);

  QDialog* dialog_;
  QAbstractButton* ok_ = nullptr;
  QAbstractButton* cancel_ = nullptr;
  bool keys_ = true;
};

}  // namespace zurozi::ui
