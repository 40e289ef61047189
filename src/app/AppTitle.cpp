#include "app/AppTitle.h"

#include <QCoreApplication>

namespace zurozi::ui {

// Kept as the application's name: Qt does not add it to window captions, as it would the
// display name.
QString AppTitle() {
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QString::fromLatin1(kProductName) : name;
}

void SetAppTitle(const QString& title) { QCoreApplication::setApplicationName(title); }

}  // namespace zurozi::ui
