// The open and save dialogs the main window shares between its commands. Each has its file
// types in a fixed order; a command picks one by its 1-based position and sets the title,
// the default extension and the proposed file name before each use. Behind an interface so
// that a test can give the operator's choice.
#pragma once

#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "widgets/DialogFolder.h"

class QWidget;

namespace zurozi::ui {

struct FileRequest {
  QString title;
  int fileType = 1;      // 1-based position in the dialog's list of file types
  QString defaultExt;    // without the dot, added to a name typed without one
  QString fileName;      // proposed name (or pattern, for the open dialog)
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen file's path (UTF-8 file-system path); nothing when the operator cancels.
  virtual std::optional<std::string> Open(const FileRequest& request) = 0;
  // The save dialog asks before overwriting an existing file.
  virtual std::optional<std::string> Save(const FileRequest& request) = 0;

  // The file types in their fixed order, each "description (masks)"; the dialogs show the
  // description alone, which already names its masks.
  static QStringList OpenFileTypes();
  static QStringList SaveFileTypes();
};

// Qt's file dialogs. The open dialog and the save dialog each start in the station's
// folder, or in the folder that dialog itself chose last.
class QtFileDialogs : public FileDialogs {
 public:
  QtFileDialogs(QWidget* parent, const QString& stationFolder)
      : parent_(parent), openFolder_(stationFolder), saveFolder_(stationFolder) {}
  std::optional<std::string> Open(const FileRequest& request) override;
  std::optional<std::string> Save(const FileRequest& request) override;

 private:
  QWidget* parent_;
  DialogFolder openFolder_;
  DialogFolder saveFolder_;
};

}  // namespace zurozi::ui
