// The keys and mouse rules of the entry form, one filter over the form and every control in
// it (the form sees each key first): Shift+Enter or Ctrl+Enter registers, Esc cancels, Enter,
// Down and Up move to the next or previous field after the place search of a place field,
// Tab follows the input order, Ctrl+1..4 show the pages, Alt+1..9 the open records, Ctrl+N
// opens a new one, F4 / Shift+F4 set the current time, F7 / Shift+F7 toggle the card marks,
// Shift+F2 copies from the previous QSO, Shift+Up / Shift+Down step the date and times or
// open a field's list. Typed characters go through the field's key translation. Leaving a
// field runs its exit handling; a click on a label focuses its field and a double click on
// a field or its label runs the field's action.
#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace zurozi::ui {

class TDataInputDlg;

class EntryKeys : public QObject {
  Q_OBJECT

 public:
  explicit EntryKeys(TDataInputDlg& form);
  // Watches the form and every widget in it.
  void WatchAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keys the form takes before any shortcut of the main window.
  bool OwnsKey(const QKeyEvent* key) const;
  bool FormKey(QKeyEvent* key);
  bool FieldKey(int field, QKeyEvent* key);
  bool TranslateTyped(int field, QLineEdit* edit, QKeyEvent* key);
  bool Mouse(QObject* watched, QEvent* event);
  void FocusNextControl();

  TDataInputDlg& form_;
};

}  // namespace zurozi::ui
