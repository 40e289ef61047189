// The log list as a child window of the main window (made on demand, recreated at start when
// it was open) and the commands on it: the jumps, and the flag toggles of the current record
// of the active record view (the log list or the search result).
// The pattern of every view's feature: make the window, attach the commands to the menus,
// each enabled only where it applies.
#pragma once

#include <QObject>

namespace zurozi {
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class LogGridForm;
class TLogView;
class TZurozIin;

class LogListCommands : public QObject {
  Q_OBJECT

 public:
  explicit LogListCommands(TZurozIin& main);

  TLogView* LogView() const;
  bool LogViewActive() const;
  // The flag commands work on the active record view: the log list or the search result.
  LogGridForm* ActiveRecordView() const;
  bool RecordViewActive() const { return ActiveRecordView() != nullptr; }
  // What every record view shares with the main window: the main window's font, the marking
  // of places after a flag toggle, its current record as the main window's, the column order
  // of every grid, and the record pop-up menu.
  void JoinRecordView(LogGridForm& view);

  // "指定番号へｼﾞｬﾝﾌﾟ", "先頭へｼﾞｬﾝﾌﾟ", "最後へｼﾞｬﾝﾌﾟ": on the log list when it exists.
  void JumpToNumber();
  void JumpToTop();
  void JumpToEnd();
  // The flag commands by tag (0 card received, 1 card sent, 2 deleted) on the current record
  // of the active record view; notice 1025 follows.
  void ToggleFlag(int tag);

 signals:
  // Double click or Enter on a row of the log list: the record to open, none for a new QSO.
  void OpenRecordRequested(zurozi::TLogItem* record);

 private:
  TLogView* MakeLogView();
  void AttachCommands();

  TZurozIin& main_;
};

}  // namespace zurozi::ui
