/*
 * Shows the rig and antenna table from the menu entry "OptionRigAnt", which is enabled only while
 * a log is open. The table is made on first use, and its current cell is lit only while it is the
 * active child window.
 */
#include "app/RigAntCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Main.h"
#include "app/MenuCommand.h"
#include "views/ui/TRigAntDlg.h"
#include "widgets/DrawGrid.h"

namespace zurozi::ui {

RigAntCommands::RigAntCommands(TZurozIin& main, EntryDialogs& dialogs)
    : QObject(&main), main_(main), dialogs_(dialogs) {
  AttachCommand(main_.Menu(), "OptionRigAnt", [this] { ShowRigAnt(); },
                [this] { return main_.Log() != nullptr; });
  // The current cell is lit while the table is the active window.
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    if (table_) table_->Grid().SetHighlight(window && window->widget() == table_);
  });
}

TRigAntDlg* RigAntCommands::RigAnt() const { return table_; }

void RigAntCommands::ShowRigAnt() {
  // table_ is a QPointer, so once the table is destroyed it reads null and the next call makes a
  // new one.
  if (!table_) {
    table_ = new TRigAntDlg(main_.Settings(), dialogs_);
    table_->TakeFont(main_.font());
    table_->AddTo(main_.MdiArea());
  }
  table_->parentWidget()->show();
  table_->show();
  main_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(table_->parentWidget()));
  table_->setFocus();
}

}  // namespace zurozi::ui
