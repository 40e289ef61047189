/*
 * Chooses the start folder: the last answer, else the station folder, else the current directory.
 * Empty answers change nothing.
 */
#include "widgets/DialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace zurozi::ui {

QString DialogFolder::Start() const {
  if (!last_.isEmpty()) return last_;
  return station_.isEmpty() ? QDir::currentPath() : station_;
}

void DialogFolder::UseFile(const QString& path) {
  // Keeps the file's folder: "/logs/a.csv" stores "/logs".
  if (!path.isEmpty()) last_ = QFileInfo(path).absolutePath();
}

void DialogFolder::UseFolder(const QString& folder) {
  if (!folder.isEmpty()) last_ = QDir::cleanPath(folder);
}

}  // namespace zurozi::ui
