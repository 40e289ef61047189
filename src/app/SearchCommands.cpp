/*
 * Wires the search menu entries and the result exports to the search result window, which the main
 * window makes through MakeSearchView. Each search first shows the window, then asks for its text
 * or conditions and runs the search on the station's log. It hands the records and a title to the
 * view. The call and date searches also put the searched pattern on top of their history. An
 * export asks for a path, reads the view's results again after the dialogs and plays the export
 * sound once the file is written.
 */
#include "app/SearchCommands.h"

#include "app/EntryCommands.h"
#include "app/LogFileCommands.h"
#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "app/WholeLogCommands.h"
#include "common/ReportErrors.h"
#include "entry/ui/TCallDateInput.h"
#include "logstore/AdifExport.h"
#include "logstore/AdifFormat.h"
#include "logstore/Export.h"
#include "logstore/Search.h"
#include "logstore/SearchHistory.h"
#include "places/TUserList.h"
#include "settings/TSettings.h"
#include "station/Station.h"
#include "text/Cp932Convert.h"
#include "views/ui/TSearchView.h"

namespace zurozi::ui {

SearchCommands::SearchCommands(TZurozIin& main, LogListCommands& logList, EntryCommands& entry,
                               TCallDateInput& input, WholeLogCommands& wholeLog)
    : QObject(&main), main_(main), logList_(logList), entry_(entry), input_(input),
      wholeLog_(wholeLog) {
  // The main window gets the view from this maker; MakeSearchView returns null while no log is
  // open.
  main_.SetChildMaker(ChildWindow::SearchView, [this] { return MakeSearchView(); });
  MainMenu& m = main_.Menu();
  const auto logOpen = [this] { return main_.Log() != nullptr; };
  AttachCommand(m, "SearchCall", [this] { SearchCall(false); }, logOpen);
  AttachCommand(m, "SearchAndGo", [this] { SearchCall(true); }, logOpen);
  AttachCommand(m, "SearchDate", [this] { SearchDate(); }, logOpen);
  AttachCommand(m, "SearchMulti", [this] { SearchMulti(false); }, logOpen);
  AttachCommand(m, "SearchMultiNot", [this] { SearchMulti(true); }, logOpen);
  // Each export entry's menu tag is read once here and handed to ExportResults. These entries are
  // enabled only while the view holds results.
  for (const char* name : {"ReportKotan31", "ReportCSV", "ReportHAMLOG", "ReportADIF"}) {
    const int tag = MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    AttachCommand(m, name, [this, tag] { ExportResults(tag); }, [this] { return HasResults(); });
  }
}

TSearchView* SearchCommands::SearchView() const {
  return qobject_cast<TSearchView*>(main_.Child(ChildWindow::SearchView));
}

// This is the enable test of the export entries. ExportResults checks it again, because the window
// can close while its dialogs are open.
bool SearchCommands::HasResults() const {
  const TSearchView* view = SearchView();
  return view && !view->Results().empty();
}

// The view joins the log list's record views, and its open requests come back to Open.
TSearchView* SearchCommands::MakeSearchView() {
  if (!main_.Log()) return nullptr;
  auto* view = new TSearchView(*main_.Log(), main_.ColumnOrder(), main_.IniPath());
  logList_.JoinRecordView(*view);
  connect(view, &TSearchView::OpenRecord, this, &SearchCommands::Open);
  return view;
}

TSearchView* SearchCommands::ShowSearchView() {
  return qobject_cast<TSearchView*>(main_.ShowChild(ChildWindow::SearchView));
}

// A result is edited in the entry form; the new-entry row starts a QSO for the call searched.
void SearchCommands::Open(TLogItem* record) {
  if (record) {
    entry_.OpenRecord(record);
  } else if (const TSearchView* view = SearchView()) {
    entry_.OpenNewQso(view->SearchedCall());
  }
}

void SearchCommands::SearchCall(bool newQsoWhenNone) {
  TSearchView* view = ShowSearchView();
  if (!view) return;
  Station& station = main_.GetStation();
  std::vector<std::string>& history = station.Settings().CallHistory.Items;
  std::string entry = view->SearchedCall();
  // The question starts from the call searched last, and the history list is edited in place. A
  // cancel returns before the view is touched.
  if (!input_.AskWithHistory(SJ("ｺｰﾙｻｲﾝによる検索"), SJ("ｺｰﾙｻｲﾝ"), history, 7, entry)) return;

  SearchResult found = SearchByCall(station.Log(), entry, station.Services().status);
  PutOnTopOfHistory(history, found.pattern, entry);
  std::string title = found.title;
  // The user list's label is appended to the title. ReportErrors tells the operator of a failure
  // there; its result is not checked, so the results are shown either way.
  if (TUserList* users = station.UserList())
    ReportErrors(main_.prompter(), [&] { title += users->FindUser(found.pattern).Label; });
  // This is read before found.records is moved into the view, after which that vector is not
  // relied on.
  const bool none = found.records.empty();
  view->SetSearchedCall(found.pattern);
  view->ShowResults(std::move(found.records), title, TSearchView::CurrentRow::LastResult);
  // F2: when nothing is found, Open(nullptr) starts a new QSO for the call just stored as the
  // searched call.
  if (newQsoWhenNone && none) Open(nullptr);
}

void SearchCommands::SearchDate() {
  TSearchView* view = ShowSearchView();
  if (!view) return;
  Station& station = main_.GetStation();
  std::vector<std::string>& history = station.Settings().DateHistory.Items;
  std::string entry = view->SearchedDate();
  if (!input_.AskWithHistory(SJ("交信日による検索"), SJ("交信日"), history, 10, entry)) return;

  // A text that is not a date empties the results and keeps the window's title.
  view->DropResults();
  SearchResult found;
  // A failed date search is reported and returns with the view already emptied, the history and
  // the searched date left unchanged.
  if (!ReportErrors(main_.prompter(),
                    [&] { found = SearchByDate(station.Log(), entry, station.Services().status); }))
    return;
  PutOnTopOfHistory(history, found.pattern, entry);
  view->SetSearchedDate(found.pattern);
  view->ShowResults(std::move(found.records), found.title, TSearchView::CurrentRow::LastResult);
}

void SearchCommands::SearchMulti(bool negated) {
  TSearchView* view = ShowSearchView();
  if (!view) return;
  const QString caption =
      QString::fromUtf8("複合条件による検索") + (negated ? QString::fromUtf8("(否定)") : QString());
  if (!entry_.EditConditions(caption)) return;

  Station& station = main_.GetStation();
  // Both searched texts are cleared, so the new-entry row of these results starts a QSO with an
  // empty call.
  view->SetSearchedCall({});
  view->SetSearchedDate({});
  SearchResult found = SearchByTemplate(station.Log(), station.Settings().ConditionRecord, negated,
                                        station.Services().status);
  // Here the new-entry row is current, whereas the call and date searches make the last result
  // current.
  view->ShowResults(std::move(found.records), found.title, TSearchView::CurrentRow::NewEntry);
}

void SearchCommands::ExportResults(int tag) {
  const std::optional<ExportTarget> target = ExportTargetOfTag(tag);
  // Only tags of 10 and above that have an export target go on, and only while results exist.
  if (!target || tag < 10 || !HasResults()) return;
  TLog& log = *main_.Log();
  const std::optional<std::string> path =
      AskExportPath(*target, log, main_.prompter(), wholeLog_.Files());
  // The window is asked again: nothing says it is still there after the dialogs.
  if (!path || !HasResults()) return;
  // The records are taken after the dialogs, so the file gets what the view holds at that moment.
  const std::vector<const TLogItem*> records = SearchView()->ResultRecords();
  // Each export writes its file whole or leaves it as it was, and tells a failure itself.
  const bool written =
      *target == ExportTarget::Adif
          ? ExportSearchResultsAdif(records, *path, AdifFormatOfFile(*path), main_.clock(),
                                    log.progress(), main_.prompter())
                .fileWritten
          : ExportSearchResults(records, *path, ExportFormatOf(*target), log.progress(),
                                main_.prompter());
  // The export sound plays only when the file was written.
  if (written) main_.Sounds().play(SoundExportEnd);
}

}  // namespace zurozi::ui
