/*
 * Switches the input method per widget through the WA_InputMethodEnabled attribute.
 * InputMethodScope installs an application-wide event filter that gives each line edit a fixed
 * open or closed state as it takes the focus, for as long as the scope lives.
 */
#include "platform/ImeControl.h"

#include <QEvent>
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

namespace zurozi::ui {

class InputMethodScope::Filter : public QObject {
 public:
  explicit Filter(bool open) : open_(open) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->inherits("QLineEdit"))
      SetImeOpen(static_cast<QWidget*>(watched), open_);
    // Returning false lets the focus event still reach the field.
    return false;
  }

 private:
  bool open_;
};

InputMethodScope::InputMethodScope(bool open) : filter_(new Filter(open)) {
  QCoreApplication::instance()->installEventFilter(filter_);
}

// Deleting the filter object also takes it off the application's filter list.
InputMethodScope::~InputMethodScope() { delete filter_; }

}  // namespace zurozi::ui
