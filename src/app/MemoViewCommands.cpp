/*
 * Registers with the main window the maker of the memo view child window, and refreshes that
 * view's memo each time the main window's current record changes.
 */
#include "app/MemoViewCommands.h"

#include "app/Main.h"
#include "app/MainStatusBar.h"
#include "views/ui/TMemoViewDlg.h"

namespace zurozi::ui {

// The command "メモ表示" itself is the main window's: it shows the child window, made here.
MemoViewCommands::MemoViewCommands(TZurozIin& main) : QObject(&main), main_(main) {
  main_.SetChildMaker(ChildWindow::MemoView, [this] { return MakeMemoView(); });
  // The refresh reaches only a view that already exists, because MemoView() gives null when no
  // memo view child is open; a record change never makes a window.
  connect(&main_, &TZurozIin::CurrentItemChanged, this, [this] {
    if (TMemoViewDlg* view = MemoView()) view->RefreshMemo();
  });
}

TMemoViewDlg* MemoViewCommands::MemoView() const {
  return qobject_cast<TMemoViewDlg*>(main_.Child(ChildWindow::MemoView));
}

TMemoViewDlg* MemoViewCommands::MakeMemoView() {
  // With no log open there is nothing to show, so the maker returns null instead of a view.
  if (!main_.Log()) return nullptr;
  auto* view = new TMemoViewDlg([this] { return main_.CurrentItem(); }, main_.Status(),
                                main_.IniPath());
  view->TakeFont(main_.font());
  view->RefreshMemo();
  return view;
}

}  // namespace zurozi::ui
