// The main window's log list and Wkd/Cfm table, and the menu commands that work on them and
// on the whole log: the jumps, the flag toggles, the tally and its research, the sorts, the
// imports and the exports. It registers the two windows as child windows of the main window
// (created on demand, recreated at start when they were open) and attaches the commands to
// the menus, each enabled only where it applies.
#pragma once

#include <memory>

#include <QObject>

#include "app/LogFileCommands.h"
#include "views/LogItemMetaType.h"

class QMdiSubWindow;

namespace zurozi {

class FileDialogs;
class TLogView;
class TRangeDlg;
class TWkdCfmView;

namespace ui {
class TZurozIin;
}

class StationViews : public QObject {
  Q_OBJECT

 public:
  static constexpr int kResearchSound = 10;

  explicit StationViews(ui::TZurozIin& main);
  ~StationViews() override;

  // The shared open and save dialogs; a test puts its own in their place.
  void SetFileDialogs(FileDialogs* files) { files_ = files; }
  TRangeDlg& RangeDialog() const { return *range_; }

  TLogView* LogView() const;
  TWkdCfmView* Tally() const;

  // Which window is active, for the menus' enabling.
  bool LogViewActive() const;
  // The flag commands work on the active record view (the log list; the search result joins
  // it when it exists).
  bool RecordViewActive() const;

  // "指定番号へｼﾞｬﾝﾌﾟ", "先頭へｼﾞｬﾝﾌﾟ", "最後へｼﾞｬﾝﾌﾟ": on the log list when it exists.
  void JumpToNumber();
  void JumpToTop();
  void JumpToEnd();
  // The flag commands by tag (0 card received, 1 card sent, 2 deleted) on the current record
  // of the active record view; notice 1025 follows.
  void ToggleFlag(int tag);
  // "Wkd/Cfmの集計(&T)": show the table (made with a count when new) and count again.
  void CountWkdCfm();
  // "Wkd/Cfmの再調査(&M)": asks, marks every record again, shows and recounts the table,
  // plays the research sound.
  void ResearchWkdCfm();
  // The sorts, imports and exports, over the open log.
  LogFileCommands FileCommands();

 private:
  TLogView* MakeLogView();
  TWkdCfmView* MakeTally();
  void ConnectMenus();
  void OnActivated(QMdiSubWindow* window);
  void SetModeLists();

  ui::TZurozIin& main_;
  TRangeDlg* range_;
  std::unique_ptr<FileDialogs> ownFiles_;
  FileDialogs* files_;
};

}  // namespace zurozi
