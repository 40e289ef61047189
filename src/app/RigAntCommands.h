// The rig and antenna table as a child window of the main window: "無線機・ｱﾝﾃﾅ..." shows it,
// making it when it does not exist. It is not recreated at start.
#pragma once

#include <QObject>
#include <QPointer>

namespace zurozi {
class EntryDialogs;
}  // namespace zurozi

namespace zurozi::ui {

class TRigAntDlg;
class TZurozIin;

class RigAntCommands : public QObject {
  Q_OBJECT

 public:
  // The table's cells pick from the histories through the shared list editor of dialogs.
  RigAntCommands(TZurozIin& main, EntryDialogs& dialogs);

  TRigAntDlg* RigAnt() const;
  void ShowRigAnt();

 private:
  TZurozIin& main_;
  EntryDialogs& dialogs_;
  QPointer<TRigAntDlg> table_;
};

}  // namespace zurozi::ui
