/*
 * Builds a dialog's push buttons: owned by the parent, named, and never auto-default.
 */
#include "widgets/DialogButton.h"

#include <QPushButton>

namespace zurozi::ui {

QPushButton* MakeDialogButton(QWidget* parent, const char* objectName, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  // The name is read as Latin-1 bytes.
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAutoDefault(false);
  return button;
}

}  // namespace zurozi::ui
