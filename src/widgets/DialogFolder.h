// The folder one kind of file dialog starts in: the station's folder until the dialog has
// been used, then the folder it chose last. Each kind keeps its own, so that a folder chosen
// in one dialog (a backup folder) is never proposed by another (a CSV export); Qt's own
// memory of the last folder is shared by every dialog and is not used.
#pragma once

#include <QString>

namespace zurozi::ui {

class DialogFolder {
 public:
  explicit DialogFolder(QString stationFolder = {}) : station_(std::move(stationFolder)) {}

  void SetStationFolder(QString folder) { station_ = std::move(folder); }
  // Where the dialog opens now (the current folder when no station folder is known).
  QString Start() const;
  // The dialog was answered with this file, or with this folder.
  void UseFile(const QString& path);
  void UseFolder(const QString& folder);

 private:
  QString station_;
  QString last_;
};

}  // namespace zurozi::ui
