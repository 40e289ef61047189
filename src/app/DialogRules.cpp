/*
 * Installs event filters on dialogs and their children: one moves the focus to a label's buddy on
 * a mouse press, another remaps Enter, Shift+Enter and Esc in small dialogs. Two more helpers
 * rewrite a line edit's text after each user edit, upper-casing ASCII letters or cutting it to a
 * CP932 byte budget. Each filter object is parented to the widget it serves, so it is deleted
 * along with it.
 */
#include "app/DialogRules.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/QtText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::ui {

namespace {

class LabelFocusFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* label = qobject_cast<QLabel*>(watched);
      // A disabled buddy is passed over, so a click never moves the focus to a control that takes
      // no input.
      if (label && label->buddy() && label->buddy()->isEnabled()) {
        label->buddy()->setFocus(Qt::MouseFocusReason);
        return false;  // a double click still reaches the label
      }
    }
    return false;
  }
};

class SmallDialogKeys : public QObject {
 public:
  explicit SmallDialogKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Checked before the plain Enter rule, so Shift+Enter accepts even while a push button has the
    // focus.
    if (enter && (key->modifiers() & Qt::ShiftModifier)) {
      dialog_->accept();
      return true;
    }
    if (enter && key->modifiers() == Qt::NoModifier) {
      // A focused push button is pressed as usual; every other control passes the focus on.
      if (QWidget* focus = dialog_->focusWidget(); focus && focus->inherits("QAbstractButton") &&
                                                   !focus->inherits("QRadioButton") &&
                                                   !focus->inherits("QCheckBox"))
        return false;
      // Passed on as a Tab, so that each control moves the focus its own way.
      if (QWidget* focus = dialog_->focusWidget()) {
        // The Tab passes through this same filter on the focused child, but it is neither Enter
        // nor Esc, so it is not caught again.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &tab);
      }
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      dialog_->reject();
      return true;
    }
    return false;
  }

 private:
  QDialog* dialog_;
};

}  // namespace

void InstallLabelFocus(QWidget* root) {
  auto* filter = new LabelFocusFilter(root);
  for (QLabel* label : root->findChildren<QLabel*>())
    if (label->buddy()) label->installEventFilter(filter);
}

void InstallSmallDialogKeys(QDialog* dialog) {
  auto* filter = new SmallDialogKeys(dialog);
  dialog->installEventFilter(filter);
  // Only children that exist now get the filter; widgets added later do not.
  for (QWidget* child : dialog->findChildren<QWidget*>()) child->installEventFilter(filter);
}

void MakeUpperCaseField(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    // Only ASCII letters: the second bytes of double-byte characters are not letters here,
    // and full-width letters stay as typed.
    QString upper = text;
    for (QChar& c : upper)
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    if (upper != text) {
      // setText puts the cursor at the end, so its place is saved and restored; upper-casing ASCII
      // keeps the length, so the old place is still valid.
      const int cursor = field->cursorPosition();
      // setText does not emit textEdited, so this rewrite does not run the handler again.
      field->setText(upper);
      field->setCursorPosition(cursor);
    }
  });
}

void LimitCp932Bytes(QLineEdit* field, int maxBytes) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field, maxBytes](const QString& text) {
    const std::string bytes = ToSj(text);
    if (static_cast<int>(bytes.size()) <= maxBytes) return;
    const int cursor = field->cursorPosition();
    // For example, "ABCDあ" is 6 CP932 bytes; with a limit of 5, cutting at byte 5 would split あ,
    // so the text becomes "ABCD".
    field->setText(FromSj(text::CutBytes(bytes, static_cast<std::size_t>(maxBytes))));
    // The cut can leave fewer characters than the old cursor position, so it is clamped to the new
    // length.
    field->setCursorPosition(std::min(cursor, static_cast<int>(field->text().size())));
  });
}

}  // namespace zurozi::ui
