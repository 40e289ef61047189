/*
 * A filter parented to its dialog watches the dialog and each child widget, and scans the children
 * again on every Show. Label presses hand focus to an enabled buddy. Key presses reach DialogKey
 * only while keys_ is set, which the label-only constructor clears.
 */
#include "widgets/DialogKeyFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

namespace zurozi::ui {

DialogKeyFilter::DialogKeyFilter(QDialog* dialog, QAbstractButton* ok, QAbstractButton* cancel)
    : QObject(dialog), dialog_(dialog), ok_(ok), cancel_(cancel) {
  WatchAll();
}

// The label-only variant has keys_ false and no OK or Cancel button, so only mouse presses act.
DialogKeyFilter::DialogKeyFilter(QDialog* dialog) : QObject(dialog), dialog_(dialog), keys_(false) {
  WatchAll();
}

void DialogKeyFilter::InstallLabelFocus(QDialog* dialog) { new DialogKeyFilter(dialog); }

void DialogKeyFilter::WatchAll() {
  dialog_->installEventFilter(this);
  // Only children that exist now are covered; eventFilter repeats this on each Show of the dialog.
  for (QWidget* widget : dialog_->findChildren<QWidget*>()) widget->installEventFilter(this);
}

void DialogKeyFilter::FocusNextControl(QDialog* dialog) {
  QWidget* from = dialog->focusWidget();
  if (!from) from = dialog;
  // Goes once around the chain and stops back at the start; if no widget qualifies, the focus
  // stays put.
  for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
    // Skips the dialog itself, widgets outside it, hidden or disabled ones, those without Tab
    // focus, and those with a focus proxy.
    if (next != dialog && dialog->isAncestorOf(next) && next->isVisibleTo(dialog) &&
        next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && next->focusProxy() == nullptr) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dialog_ && event->type() == QEvent::Show) WatchAll();

  if (event->type() == QEvent::MouseButtonPress) {
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->buddy() && label->buddy()->isEnabled())
      label->buddy()->setFocus(Qt::MouseFocusReason);
    return false;  // a double click still reaches the label
  }
  // Other events, and every key of the label-only variant, pass on unfiltered.
  if (!keys_ || event->type() != QEvent::KeyPress) return false;
  return DialogKey(static_cast<QKeyEvent*>(event));
}

bool DialogKeyFilter::DialogKey(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Shift+Enter is consumed even when OK is missing or disabled.
      if (key->modifiers() & Qt::ShiftModifier) {
        if (ok_ && ok_->isEnabled()) ok_->click();
        return true;
      }
      // A focused push button is pressed as usual; every other control passes the focus on.
      if (QWidget* focus = dialog_->focusWidget(); focus && focus->inherits("QPushButton"))
        return false;
      FocusNextControl(dialog_);
      return true;
    case Qt::Key_Escape:
      // Esc is likewise consumed whether or not Cancel can be clicked.
      if (cancel_ && cancel_->isEnabled()) cancel_->click();
      return true;
    default:
      return false;
  }
}

}  // namespace zurozi::ui
