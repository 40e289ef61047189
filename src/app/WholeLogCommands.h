// The menu commands on the whole log (the sorts, the imports and the exports), with the range
// dialog and the file dialogs they share. The work itself is LogFileCommands'.
#pragma once

#include <memory>

#include <QObject>

#include "app/LogFileCommands.h"

namespace zurozi::ui {

class FileDialogs;
class TRangeDlg;
class TZurozIin;

class WholeLogCommands : public QObject {
  Q_OBJECT

 public:
  explicit WholeLogCommands(TZurozIin& main);
  ~WholeLogCommands() override;

  // The shared open and save dialogs; a test puts its own in their place.
  void SetFileDialogs(FileDialogs* files) { files_ = files; }
  FileDialogs& Files() const { return *files_; }
  TRangeDlg& RangeDialog() const { return *range_; }
  // The sorts, imports and exports, over the open log.
  LogFileCommands FileCommands();

 private:
  TZurozIin& main_;
  TRangeDlg* range_;
  std::unique_ptr<FileDialogs> ownFiles_;
  FileDialogs* files_;
};

}  // namespace zurozi::ui
