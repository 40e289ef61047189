// The station's views and the commands of the main window on them, one feature each: the log
// list with its jumps and flag toggles (LogListCommands), the Wkd/Cfm table with the tally
// and the research (TallyCommands), the commands on the whole log (WholeLogCommands), the
// QSO entry form (EntryCommands) and the Wkd/Cfm checks by place name and number
// (WkdCfmCheckCommands), the memo view (MemoViewCommands), the rig and antenna table
// (RigAntCommands) and the searches with their result window (SearchCommands). A new view
// adds a feature of its own beside these. StationViews makes them, with the small dialogs
// they share (QtEntryDialogs), and lights the current cell of the active view only.
#pragma once

#include <QObject>

class QMdiSubWindow;

namespace zurozi::ui {

class EntryCommands;
class FileDialogs;
class LayoutDesignerCommands;
class LogListCommands;
class MemoViewCommands;
class PrintCommands;
class QtEntryDialogs;
class RigAntCommands;
class SearchCommands;
class TallyCommands;
class TLogView;
class TSearchView;
class TRangeDlg;
class TWkdCfmView;
class TZurozIin;
class WholeLogCommands;
class WkdCfmCheckCommands;

class StationViews : public QObject {
  Q_OBJECT

 public:
  explicit StationViews(TZurozIin& main);

  LogListCommands& LogList() const { return *logList_; }
  TallyCommands& TallyFeature() const { return *tally_; }
  WholeLogCommands& WholeLog() const { return *wholeLog_; }
  EntryCommands& Entry() const { return *entry_; }
  WkdCfmCheckCommands& WkdCfmCheck() const { return *wkdCfmCheck_; }
  MemoViewCommands& MemoView() const { return *memoView_; }
  RigAntCommands& RigAnt() const { return *rigAnt_; }
  SearchCommands& Search() const { return *search_; }
  // The card and log print runs, the preview and the printer set-up.
  PrintCommands& Print() const { return *print_; }
  LayoutDesignerCommands& LayoutDesigners() const { return *layoutDesigners_; }
  // The small dialogs of the entry and the place searches, made once for the whole run.
  QtEntryDialogs& EntryDialogs() const { return *entryDialogs_; }

  TLogView* LogView() const;
  TWkdCfmView* Tally() const;
  TSearchView* SearchView() const;
  // The shared open and save dialogs; a test puts its own in their place.
  void SetFileDialogs(FileDialogs* files);
  TRangeDlg& RangeDialog() const;

 private:
  void OnActivated(QMdiSubWindow* window);

  TZurozIin& main_;
  LogListCommands* logList_;
  TallyCommands* tally_;
  WholeLogCommands* wholeLog_;
  QtEntryDialogs* entryDialogs_;
  EntryCommands* entry_;
  WkdCfmCheckCommands* wkdCfmCheck_;
  MemoViewCommands* memoView_;
  RigAntCommands* rigAnt_;
  SearchCommands* search_;
  PrintCommands* print_;
  LayoutDesignerCommands* layoutDesigners_;
};

}  // namespace zurozi::ui
