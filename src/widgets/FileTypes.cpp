/*
 * Turns "Logs|*.log;*.txt" into "Logs (*.log *.txt)".
 */
#include "widgets/FileTypes.h"

namespace zurozi::ui {

QStringList FileTypes(const char* utf8) {
  const QStringList parts = QString::fromUtf8(utf8).split(QLatin1Char('|'));
  QStringList types;
  // The parts are read in pairs; a last description that has no masks is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString masks = parts[i + 1];
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    types << parts[i] + QStringLiteral(" (") + masks + QLatin1Char(')');
  }
  return types;
}

}  // namespace zurozi::ui
