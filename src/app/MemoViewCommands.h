// The memo view as a child window of the main window (made by "メモ表示", Shift+F8, and
// recreated at start when it was open): it follows the main window's current record, which
// every view sets as its cursor moves.
#pragma once

#include <QObject>

namespace zurozi::ui {

class TMemoViewDlg;
class TZurozIin;

class MemoViewCommands : public QObject {
  Q_OBJECT

 public:
  explicit MemoViewCommands(TZurozIin& main);

  TMemoViewDlg* MemoView() const;

 private:
  TMemoViewDlg* MakeMemoView();

  TZurozIin& main_;
};

}  // namespace zurozi::ui
