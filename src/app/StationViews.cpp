/*
 * Builds each station feature of the main window once, passing the shared entry dialogs to those
 * that use them, and wires the features together. Open requests from the log list go to the entry
 * form, print runs take the designers' layouts, and help requests from the dialogs go to the main
 * window. The station's mode lists are updated whenever the options dialog hides. On each change
 * of active child window, every existing view is told whether it is the active one.
 */
#include "app/StationViews.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/EntryCommands.h"
#include "app/LayoutDesignerCommands.h"
#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MemoViewCommands.h"
#include "app/MsgDlgs.h"
#include "app/RigAntCommands.h"
#include "app/SearchCommands.h"
#include "app/PrintCommands.h"
#include "app/TallyCommands.h"
#include "app/WholeLogCommands.h"
#include "app/WkdCfmCheckCommands.h"
#include "entry/ui/QtEntryDialogs.h"
#include "places/ui/TWkdCfmView.h"
#include "settings/ui/OptionsDlg.h"
#include "station/Station.h"
#include "views/ui/TLogView.h"
#include "views/ui/TSearchView.h"

namespace zurozi::ui {

// Members are built in declaration order. entryDialogs_ therefore exists before the entry, check
// and rig features take it, and logList_, wholeLog_ and entry_ exist before search_.
StationViews::StationViews(TZurozIin& main)
    : QObject(&main), main_(main), logList_(new LogListCommands(main)),
      tally_(new TallyCommands(main)), wholeLog_(new WholeLogCommands(main)),
      entryDialogs_(new QtEntryDialogs(main.prompter(), main.Wait(), &main)),
      entry_(new EntryCommands(main, *entryDialogs_)),
      wkdCfmCheck_(new WkdCfmCheckCommands(main, *entryDialogs_)),
      memoView_(new MemoViewCommands(main)), rigAnt_(new RigAntCommands(main, *entryDialogs_)),
      search_(new SearchCommands(main, *logList_, *entry_, entryDialogs_->HistoryInput(),
                                 *wholeLog_)),
      print_(new PrintCommands(main, [this](FormMode mode, const QString& caption, TLogItem& record) {
        // The print runs edit a stored record through the entry form, reached only through this
        // lambda.
        return entry_->EditStoredRecord(mode, caption, record);
      })),
      layoutDesigners_(new LayoutDesignerCommands(main)) {
  // The features go with this object, before the main window's child windows.
  for (QObject* feature : std::initializer_list<QObject*>{
           logList_, tally_, wholeLog_, entryDialogs_, entry_, wkdCfmCheck_, memoView_, rigAnt_,
           search_, print_, layoutDesigners_})
    feature->setParent(this);
  // The print runs take the layouts open in the designers; the designers follow the printer.
  print_->SetLayoutSource(layoutDesigners_);
  connect(print_, &PrintCommands::PrinterChanged, layoutDesigners_,
          [this] { layoutDesigners_->FollowPrinter(print_->Printer()); });
  connect(logList_, &LogListCommands::OpenRecordRequested, entry_, &EntryCommands::OpenRecord);
  connect(entryDialogs_, &QtEntryDialogs::HelpRequested, &main_, &TZurozIin::ShowHelp);
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, &StationViews::OnActivated);
  // Each time the options dialog hides, the station's mode lists are updated.
  connect(&main_.Options(), &TOptionsDlg::Hidden, this,
          [this] { main_.GetStation().UpdateModeLists(); });
}

TLogView* StationViews::LogView() const { return logList_->LogView(); }
TWkdCfmView* StationViews::Tally() const { return tally_->Tally(); }
TSearchView* StationViews::SearchView() const { return search_->SearchView(); }
void StationViews::SetFileDialogs(FileDialogs* files) { wholeLog_->SetFileDialogs(files); }
TRangeDlg& StationViews::RangeDialog() const { return wholeLog_->RangeDialog(); }

void StationViews::OnActivated(QMdiSubWindow* window) {
  // The current cell is lit only in the active window; the active view's record is current.
  QWidget* active = window ? window->widget() : nullptr;
  // A view that does not exist is skipped, and a null window leaves every view inactive.
  if (TLogView* view = LogView()) view->SetActive(active == view);
  if (TWkdCfmView* tally = Tally()) tally->SetActive(active == tally);
  if (TSearchView* search = SearchView()) search->SetActive(active == search);
}

}  // namespace zurozi::ui
