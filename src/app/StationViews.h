// The log list and the Wkd/Cfm table as child windows of the main window's area: created on
// demand, at most one of each, gone when closed; and the menu commands that act on them
// (jumps, flag toggles, the tally and its research). The main window turns the signals into
// its change notices and its current record.
#pragma once

#include <QObject>
#include <QPointer>

#include "views/LogItemMetaType.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zurozi {

class ColumnOrder;
class PlaceMarks;
class ProfileFile;
class Prompter;
class SoundEvents;
class TJccList;
class TLog;
class TLogView;
class TWkdCfmView;
class WaitBox;

class StationViews : public QObject {
  Q_OBJECT

 public:
  static constexpr int kResearchSound = 10;

  // What the windows work on; all of it outlives the windows.
  struct Station {
    TLog& log;
    ColumnOrder& order;
    TJccList& places;
    PlaceMarks& marks;
    WaitBox& waitBox;
    Prompter& prompter;
    SoundEvents& sounds;
    ProfileFile* settings = nullptr;  // the grids' keys are read and written here when set
  };

  StationViews(QMdiArea* area, Station station, QObject* parent = nullptr);
  ~StationViews() override;

  // The record views' pop-up menu, opened by the right button.
  void SetPopupMenu(QMenu* menu) { popup_ = menu; }

  TLogView* LogView() const { return logView_; }
  TWkdCfmView* Tally() const { return tally_; }
  // "交信記録一覧": shows the log list, creating it when it does not exist.
  TLogView& ShowLogView();
  // Shows the table, creating it when it does not exist.
  TWkdCfmView& ShowTally();

  // Which window is active, for the menus' enabling.
  bool LogViewActive() const;
  // The flag commands work on the active record view (the log list; the search result
  // joins it when it exists).
  bool RecordViewActive() const;

  // "指定番号へｼﾞｬﾝﾌﾟ", "先頭へｼﾞｬﾝﾌﾟ", "最後へｼﾞｬﾝﾌﾟ": on the log list when it exists.
  void JumpToNumber();
  void JumpToTop();
  void JumpToEnd();
  // The flag commands by tag (0 card received, 1 card sent, 2 deleted) on the current record
  // of the active record view; RecordChanged follows.
  void ToggleFlag(int tag);
  // "Wkd/Cfmの集計(&T)": show the table and count again.
  void CountWkdCfm();
  // "Wkd/Cfmの再調査(&M)": asks, marks every record again, shows and recounts the table,
  // plays the research sound.
  void ResearchWkdCfm();

 signals:
  void CurrentItemChanged(zurozi::TLogItem* record);
  void OpenRecord(zurozi::TLogItem* record);
  // A record changed in place, or the column order: every window repaints (notice 1025).
  void RecordChanged();

 private:
  QMdiSubWindow* AddChild(QWidget* view);
  void OnActivated(QMdiSubWindow* window);

  QMdiArea* area_;
  Station s_;
  QMenu* popup_ = nullptr;
  QPointer<TLogView> logView_;
  QPointer<TWkdCfmView> tally_;
};

}  // namespace zurozi
