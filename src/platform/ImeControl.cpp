#include "platform/ImeControl.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace zurozi::ui {

void SetImeOpen(QWidget* field, bool open) {
  if (!field) return;
  field->setAttribute(Qt::WA_InputMethodEnabled, open);
  // The input method reads the attribute again only when told, for the field it serves.
  if (field->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool ImeOpen(const QWidget* field) {
  return field && field->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace zurozi::ui
