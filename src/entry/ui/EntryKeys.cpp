#include "entry/ui/EntryKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "entry/EntryForm.h"
#include "entry/FieldCatalogue.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/DataPage.h"
#include "entry/ui/MemoPage.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

constexpr Qt::KeyboardModifiers kMods =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// 1 to 9 for the digit keys, else 0.
int Digit(const QKeyEvent* key) {
  return key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9 ? key->key() - Qt::Key_0 : 0;
}

bool IsDateOrTime(int field) {
  return field == FieldDate || field == FieldStaTime || field == FieldEndTime;
}

}  // namespace

EntryKeys::EntryKeys(TDataInputDlg& form) : QObject(&form), form_(form) { WatchAll(); }

void EntryKeys::WatchAll() {
  form_.installEventFilter(this);
  for (QWidget* w : form_.findChildren<QWidget*>()) w->installEventFilter(this);
}

bool EntryKeys::OwnsKey(const QKeyEvent* key) const {
  const Qt::KeyboardModifiers mods = key->modifiers() & kMods;
  const bool entry = form_.Mode() == FormMode::Entry;
  switch (key->key()) {
    case Qt::Key_Escape: return mods == Qt::NoModifier;
    case Qt::Key_F4:
    case Qt::Key_F7: return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_F2: return mods == Qt::ShiftModifier;
    case Qt::Key_N: return entry && mods == Qt::ControlModifier;
    default: break;
  }
  const int digit = Digit(key);
  if (!entry || digit == 0) return false;
  return (mods == Qt::ControlModifier && digit <= 4) || mods == Qt::AltModifier;
}

bool EntryKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!OwnsKey(key)) return false;
      key->accept();  // the key comes to the form as a key press, not to a menu shortcut
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const int field = form_.Data().FieldOf(watched);
      if (field >= 0 && FieldKey(field, key)) return true;
      return FormKey(key);
    }
    case QEvent::FocusOut: {
      const int field = form_.Data().FieldOf(watched);
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // A window that goes inactive (a dialog opens, another program) does not leave the field.
      if (field >= 0 && IsTextField(field) && !form_.quietFocus_ &&
          reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        form_.LeaveField(field);
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return Mouse(watched, event);
    default:
      return false;
  }
}

bool EntryKeys::FormKey(QKeyEvent* key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & kMods;
  const bool dataShown = form_.Pages()->currentIndex() == TDataInputDlg::DataPageIndex;
  if (IsEnter(key) && (mods == Qt::ShiftModifier || mods == Qt::ControlModifier)) {
    form_.Register();
    return true;
  }
  if (!OwnsKey(key)) {
    // Enter passes the focus on outside the data page, except in the memo, where it starts
    // a new line, and on a push button, which it presses.
    QWidget* focus = QApplication::focusWidget();
    if (IsEnter(key) && mods == Qt::NoModifier && focus && focus != form_.MemoSheet().Memo() &&
        !qobject_cast<QPushButton*>(focus) && form_.isAncestorOf(focus)) {
      FocusNextControl();
      return true;
    }
    return false;
  }
  const bool shift = mods == Qt::ShiftModifier;
  switch (key->key()) {
    case Qt::Key_Escape: form_.CancelSheet(); return true;
    case Qt::Key_N: form_.NewSheet(); return true;
    case Qt::Key_F4:
      if (dataShown) shift ? form_.NowToEnd() : form_.NowToStart();
      return true;
    case Qt::Key_F7:
      if (dataShown) form_.ToggleCheck(shift ? FieldQslSend : FieldQslRecive);
      return true;
    case Qt::Key_F2: return true;  // outside a field there is nothing to copy into
    default: break;
  }
  if (mods == Qt::ControlModifier)
    form_.ShowPage(Digit(key) - 1);
  else
    form_.SelectSheet(Digit(key) - 1);
  return true;
}

bool EntryKeys::FieldKey(int field, QKeyEvent* key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & kMods;
  const int k = key->key();
  if (k == Qt::Key_F2 && mods == Qt::ShiftModifier) {
    form_.CopyFromPrevious(field);
    return true;
  }
  if ((k == Qt::Key_Tab && mods == Qt::NoModifier) || k == Qt::Key_Backtab) {
    form_.FocusField(form_.Form().NextField(field, k == Qt::Key_Tab));
    return true;
  }
  if ((k == Qt::Key_Up || k == Qt::Key_Down) && mods == Qt::ShiftModifier) {
    if (IsDateOrTime(field)) {
      form_.StepField(field, k == Qt::Key_Down, false);
      return true;
    }
    if (k == Qt::Key_Down && ShiftDownAction(field) != FieldAction::None) {
      form_.RunFieldAction(field);
      return true;
    }
    return false;
  }
  if ((IsEnter(key) || k == Qt::Key_Up || k == Qt::Key_Down) && mods == Qt::NoModifier) {
    form_.MoveFromField(field, k != Qt::Key_Up);
    return true;
  }
  if (auto* edit = form_.Data().Edit(field); edit && !(mods & ~Qt::ShiftModifier))
    return TranslateTyped(field, edit, key);
  return false;
}

// The field's key translation and upper case apply to each character as it is typed.
bool EntryKeys::TranslateTyped(int field, QLineEdit* edit, QKeyEvent* key) {
  // A letter with Ctrl or Alt is a shortcut (Alt+X ends the program), never typed text.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString typed = key->text();
  if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
  const QString translated = FromSj(TypedText(field, ToSj(typed)));
  if (translated == typed) return false;
  edit->insert(translated);
  return true;
}

// A click on a label focuses its field; a double click on a field or its label runs the
// field's action (a field without one keeps its own double click).
bool EntryKeys::Mouse(QObject* watched, QEvent* event) {
  const DataPage& data = form_.Data();
  int field = data.FieldOfLabel(watched);
  if (field >= 0) {
    if (QWidget* control = data.FieldControl(field); control->isEnabled())
      control->setFocus(Qt::MouseFocusReason);
  } else {
    field = data.FieldOf(watched);
  }
  if (field < 0 || event->type() != QEvent::MouseButtonDblClick ||
      FieldCatalogue(field).action == FieldAction::None)
    return false;
  form_.RunFieldAction(field);
  return true;
}

void EntryKeys::FocusNextControl() {
  QWidget* from = QApplication::focusWidget();
  for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
    if (form_.isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
        (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace zurozi::ui
