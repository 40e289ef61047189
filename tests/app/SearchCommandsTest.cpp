// The searches of the running program and their result window: by call sign with its
// history, by the condition template (plain and negated), opening a result or a new QSO from
// the window, the results emptied when the log's rows change, the flag commands on the
// window, and the exports of the results.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/EntryCommands.h"
#include "app/FileDialogs.h"
#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/SearchCommands.h"
#include "app/StationViews.h"
#include "common/NullInteraction.h"
#include "entry/EntryForm.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/DataPage.h"
#include "entry/ui/TCallDateInput.h"
#include "logstore/TLog.h"
#include "settings/TSettings.h"
#include "support/FakeEntryDialogs.h"
#include "support/ui/ShellHarness.h"
#include "support/ui/FakeFileDialogs.h"
#include "text/Cp932Convert.h"
#include "views/ui/TLogView.h"
#include "views/ui/TSearchView.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Qso {
  const char* call;
  const char* rmks;
  bool deleted;
};

// Builds one log record in which only the call, the remarks and the deleted mark vary. Name, date,
// start time, time zone, frequency and mode are the same on every record, so a date search matches
// them all. A deleted record is marked by setting QslFlags to 0x8000 and nothing else.
std::unique_ptr<TLogItem> Record(const Qso& q) {
  auto r = std::make_unique<TLogItem>();
  r->Call = q.call;
  r->Rmks = q.rmks;
  r->HisName = "Taro";
  r->Date = "2024-05-01";
  r->StaTime = "10:00";
  r->JstUtc = "J";
  r->Freq = "7.05";
  r->EmType = "CW";
  if (q.deleted) r->QslFlags = 0x8000;
  return r;
}

// The log used by most tests: two of the JA1AB* calls, one deleted; three of *ABC.
const std::vector<Qso> kLog = {
    {"JA1ABC", "", false}, {"JA1ABD", "QRP", true}, {"JR1ABC", "QRP 5W", false},
    {"JA1XYZ", "", false}, {"JA2ABC", "", false},   {"JA1ABE", "", false},
};

// A running program over a log of these records, with the entry form's dialogs scripted.
struct SearchShell {
  // Owns the program's folder and the prompter and sound recorders that the tests read back.
  ShellHarness h;
  FakeEntryDialogs dialogs;
  // Records each file-dialog request and answers it with the path held in `chosen`.
  FakeFileDialogs files;
  // Stays null when the log cannot be saved, so every test checks it before use.
  std::unique_ptr<TZurozIin> w;

  // users: the lines of the user list "KOTAN.USR" beside the program, none when empty.
  explicit SearchShell(const std::vector<Qso>& qsos = kLog, int filler = 0,
                       const std::string& users = {}) {
    // Written before the window is made, so the user list is already in place when the program
    // looks for it.
    if (!users.empty()) std::ofstream(h.Path("prog/KOTAN.USR"), std::ios::binary) << users;
    NullProgress progress;
    TLog log(progress, h.prompter);
    // Filler records are split around the listed ones, for example 600 gives 300 before and 300
    // after, and 5 gives 2 and 3. They use a call that matches none of the searches, so they can
    // only reach an export by mistake.
    for (int i = 0; i < filler / 2; ++i) log.Append(Record({"JH3AAA", "", false}));
    for (const Qso& q : qsos) log.Append(Record(q));
    for (int i = 0; i < filler - filler / 2; ++i) log.Append(Record({"JH3AAA", "", false}));
    log.SetLogPath(h.Path("JA1ZZZ.RVK"));
    // A failed save leaves `w` null, and a failed start leaves it made but not running. Tests
    // check both conditions.
    if (!log.Save(false)) return;
    w = h.MakeWindow("JA1ZZZ");
    if (!h.Start(*w)) return;
    // The scripted dialogs are installed only after Start, on the views that the running window
    // has created.
    w->Views().Entry().SetDialogs(&dialogs);
    w->Views().SetFileDialogs(&files);
  }
  ~SearchShell() {
    // Clears the own call on each window that was made, as the last test does by hand for its
    // second window.
    if (w) w->SetOwnCall("");
  }

  TSearchView* View() const { return w->Views().SearchView(); }
  TDataInputDlg* Form() const { return w->Views().Entry().Form(); }
  // Runs a menu item as the operator does: its menu opens first and enables it.
  void Run(const char* item) const {
    // Recomputes every item's enabled state from the current windows before triggering, so an item
    // acts as it would from an opened menu.
    w->Menu().UpdateAllEnabling();
    w->Menu().Item(QString::fromLatin1(item))->trigger();
  }
  bool Enabled(const char* menu, const char* item) const {
    // Only the named menu is recomputed, as happens when that single menu drops down.
    w->Menu().UpdateEnabling(w->Menu().Menu(QString::fromLatin1(menu)));
    return w->Menu().Item(QString::fromLatin1(item))->isEnabled();
  }
  // Runs a search command through the call/date input, typing `entry` over the preset;
  // the preset the dialog showed is handed back.
  QString Search(const char* item, const char* entry) const {
    // The handler must be registered before Run, because Run opens the modal dialog and the
    // handler drives it while it is shown.
    QString preset;
    OnNextModal([&](QWidget* modal) {
      auto* input = qobject_cast<TCallDateInput*>(modal);
      QVERIFY(input);
      // The preset is read before setEditText overwrites it.
      preset = input->ComboBox1->currentText();
      input->ComboBox1->setEditText(QString::fromLatin1(entry));
      input->accept();
    });
    Run(item);
    return preset;
  }
  // Runs a multi-condition search, closing the condition form with OK.
  QString SearchMulti(const char* item) const {
    QString caption;
    // The condition form sits inside the modal, so it is found as a child. OK is clicked with
    // whatever conditions the settings' condition record holds.
    OnNextModal([&](QWidget* modal) {
      caption = modal->windowTitle();
      auto* form = modal->findChild<TDataInputDlg*>();
      QVERIFY(form);
      QCOMPARE(form->Mode(), FormMode::Condition);
      form->OkButton()->click();
    });
    Run(item);
    return caption;
  }
  // Calls are returned in the order of the view's results, which the tests compare with log order.
  std::vector<std::string> ResultCalls() const {
    std::vector<std::string> calls;
    for (const TLogItem* r : View()->Results()) calls.push_back(r->Call);
    return calls;
  }
};

std::string ReadAll(const std::string& path) {
  // Opened in binary mode, so line endings reach the counts unchanged.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::size_t CountOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // Each search restarts one character after the last hit, so overlapping hits count. For example,
  // "aa" in "aaa" counts 2.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

class SearchCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void callSearchListsTheMatchingUndeletedRecordsAndKeepsItsHistory();
  void callSearchTitleCarriesTheUserListMark();
  void dateSearchIncludesDeletedRecordsAndRefusesANonDate();
  void multiConditionSearchPlainAndNegated();
  void openingAResultEditsTheLoggedRecord();
  void newEntryRowOpensANewQsoForTheCallSearched();
  void addingOrSortingRecordsEmptiesTheResults();
  void flagCommandsActOnTheActiveSearchResult();
  void exportsWriteExactlyTheResults();
  void aRefusedExportIsReportedAndLeavesTheFileAsItWas();
  void theWindowComesBackAtTheNextStart();
};

void SearchCommandsTest::callSearchListsTheMatchingUndeletedRecordsAndKeepsItsHistory() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  // A reference into the settings: assigning it seeds the history, and later reads see what the
  // searches wrote.
  std::vector<std::string>& history = s.w->Settings().CallHistory.Items;
  history = {"JA1XYZ"};

  // The entry with blanks and lower case comes back trimmed and upper-cased, as the title and
  // SearchedCall show. The first search of a run offers an empty preset, even with a history entry
  // present.
  QCOMPARE(s.Search("SearchCall", " ja1ab* "), QString());
  TSearchView* view = s.View();
  QVERIFY(view);
  QCOMPARE(s.ResultCalls(), (std::vector<std::string>{"JA1ABC", "JA1ABE"}));  // JA1ABD deleted
  QCOMPARE(view->windowTitle(), U("ｺｰﾙｻｲﾝによる検索の結果 [JA1AB*]  (    2件)"));
  QCOMPARE(view->SearchedCall(), std::string("JA1AB*"));
  // There are four rows: a title row, the two results in rows 1 and 2, and the new-entry row 3.
  // Column 7 of a result row holds the call.
  QCOMPARE(view->Grid().RowCount(), 4);
  QCOMPARE(view->Grid().Row(), 2);  // the last result
  QCOMPARE(s.w->CurrentItem(), view->Results().back());
  QCOMPARE(view->Model().CellText(1, 7), U("JA1ABC"));
  QCOMPARE(view->Model().CellText(3, 0), U("新規追加"));
  // The new pattern goes in front of the older history entry.
  QCOMPARE(history, (std::vector<std::string>{"JA1AB*", "JA1XYZ"}));

  // The next search offers the pattern searched last; each text is listed once.
  QCOMPARE(s.Search("SearchCall", "*ABC"), U("JA1AB*"));
  // `*ABC` matches JA1ABC, JR1ABC and JA2ABC in log order. JA1ABD and JA1ABE end differently.
  QCOMPARE(s.ResultCalls(), (std::vector<std::string>{"JA1ABC", "JR1ABC", "JA2ABC"}));
  s.Search("SearchCall", "ja1xyz");
  // Searching JA1XYZ again moves the existing entry to the front rather than adding a second copy.
  QCOMPARE(history, (std::vector<std::string>{"JA1XYZ", "*ABC", "JA1AB*"}));

  // Nothing found: the title and new-entry rows, row 1 current.
  s.Search("SearchCall", "JA9*");
  // With nothing found, only the title row and the new-entry row remain.
  QCOMPARE(view->Grid().RowCount(), 2);
  QCOMPARE(view->Grid().Row(), 1);
  QCOMPARE(view->windowTitle(), U("ｺｰﾙｻｲﾝによる検索の結果 [JA9*]  (    0件)"));
  QVERIFY(s.w->CurrentItem() == nullptr);
  QVERIFY(!s.Enabled("Tools", "ReportCSV"));  // no results, nothing to export
  QVERIFY(!s.Form());                          // F3 never opens the entry form
}

void SearchCommandsTest::callSearchTitleCarriesTheUserListMark() {
  // The JA1ABC line starts with a blank and the JR1ABC line with '*'. The titles below show that
  // this first character picks the user mark or the support-station mark, and a call not in the
  // list gets no mark.
  SearchShell s(kLog, 0, " JA1ABC Yamada      100101\r\n*JR1ABC Support     1001  \r\n");
  QVERIFY(s.w && s.w->Running());
  s.Search("SearchCall", "ja1abc");
  QCOMPARE(s.View()->windowTitle(), U("ｺｰﾙｻｲﾝによる検索の結果 [JA1ABC]  (    1件) [KOTANﾕｰｻﾞｰ]"));
  s.Search("SearchCall", "jr1abc");
  QCOMPARE(s.View()->windowTitle(), U("ｺｰﾙｻｲﾝによる検索の結果 [JR1ABC]  (    1件) [KOTANｻﾎﾟｰﾄ局]"));
  s.Search("SearchCall", "ja1xyz");
  QCOMPARE(s.View()->windowTitle(), U("ｺｰﾙｻｲﾝによる検索の結果 [JA1XYZ]  (    1件)"));
}

void SearchCommandsTest::dateSearchIncludesDeletedRecordsAndRefusesANonDate() {
  SearchShell s({{"JA1ABC", "", false}, {"JA1ABD", "", true}});
  QVERIFY(s.w && s.w->Running());
  // The month and day typed without leading zeros come back padded to two digits in SearchedDate,
  // the title and the history. The deleted record is listed too.
  s.Search("SearchDate", "2024-5-1");
  TSearchView* view = s.View();
  QCOMPARE(s.ResultCalls(), (std::vector<std::string>{"JA1ABC", "JA1ABD"}));
  QCOMPARE(view->SearchedDate(), std::string("2024-05-01"));
  QCOMPARE(view->windowTitle(), U("交信日による検索の結果 [2024-05-01]  (    2件)"));
  QCOMPARE(s.w->Settings().DateHistory.Items.front(), std::string("2024-05-01"));

  // Not a date: told, the results emptied, the title kept.
  s.h.prompter.shown.clear();
  // The preset is the last valid date searched. The invalid entry shows exactly one error and
  // empties the results but keeps the old title.
  QCOMPARE(s.Search("SearchDate", "2024-13-45"), U("2024-05-01"));
  QCOMPARE(s.h.prompter.shown.size(), std::size_t(1));
  QCOMPARE(s.h.prompter.shown[0].type, MsgType::Error);
  QVERIFY(view->Results().empty());
  QCOMPARE(view->windowTitle(), U("交信日による検索の結果 [2024-05-01]  (    2件)"));
  // A wildcard year matches both records again.
  s.Search("SearchDate", "*-05-01");
  QCOMPARE(view->Results().size(), std::size_t(2));
}

void SearchCommandsTest::multiConditionSearchPlainAndNegated() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  // The remarks condition matches "QRP" and "QRP 5W", which belong to JA1ABD and JR1ABC.
  s.w->Settings().ConditionRecord.Rmks = "*QRP*";

  QCOMPARE(s.SearchMulti("SearchMulti"), U("複合条件による検索"));
  QCOMPARE(s.ResultCalls(), (std::vector<std::string>{"JA1ABD", "JR1ABC"}));  // deleted included
  QCOMPARE(s.View()->windowTitle(), U("複合条件による検索の結果  (    2件)"));
  // Unlike a call search, which makes the last result current, this search leaves the new-entry
  // row current. Its rows are the title, JA1ABD, JR1ABC and the new-entry row.
  QCOMPARE(s.View()->Grid().Row(), 3);  // the new-entry row
  // The deleted record's row shows the deletion text in column 0.
  QCOMPARE(s.View()->Model().CellText(1, 0), U("削　　除"));

  QCOMPARE(s.SearchMulti("SearchMultiNot"), U("複合条件による検索(否定)"));
  // The negated search lists the other four records in log order.
  QCOMPARE(s.ResultCalls(),
           (std::vector<std::string>{"JA1ABC", "JA1XYZ", "JA2ABC", "JA1ABE"}));
  QCOMPARE(s.View()->windowTitle(), U("複合条件による検索の結果  (    4件)"));
  // The negated search leaves the shared condition record as it was.
  QCOMPARE(s.w->Settings().ConditionRecord.Rmks, std::string("*QRP*"));

  // Cancelling the condition form leaves the results as they were.
  OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  s.Run("SearchMulti");
  QCOMPARE(s.View()->Results().size(), std::size_t(4));
}

void SearchCommandsTest::openingAResultEditsTheLoggedRecord() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  s.w->Settings().ConditionRecord.Rmks = "*QRP*";
  s.SearchMulti("SearchMulti");
  TSearchView* view = s.View();
  // Indexes follow kLog's order: 1 is the deleted JA1ABD and 2 is JR1ABC.
  TLogItem* deleted = s.w->Log()->Get(1);
  TLogItem* jr1abc = s.w->Log()->Get(2);

  // A deleted result is not opened.
  view->Grid().SetRow(1);
  // Return on the deleted row opens no form and leaves the record untouched.
  QTest::keyClick(&view->Grid(), Qt::Key_Return);
  QVERIFY(!s.Form());
  QCOMPARE(deleted->Call, std::string("JA1ABD"));

  view->Grid().SetRow(2);
  // Double-clicks the centre of the current cell, row 2 (JR1ABC).
  QTest::mouseDClick(view->Grid().viewport(), Qt::LeftButton, {},
                     view->Grid().visualRect(view->Grid().currentIndex()).center());
  TDataInputDlg* form = s.Form();
  QVERIFY(form);
  QCOMPARE(form->Form().Fields()[FieldCall], std::string("JR1ABC"));
  form->Form().SetText(FieldHisName, "Jiro");
  form->Register();
  // Registering an opened result edits it in place: the count stays the same, the same object
  // remains at index 2, and only the name changes.
  QCOMPARE(s.w->Log()->Count(), kLog.size());
  QCOMPARE(s.w->Log()->Get(2), jr1abc);
  QCOMPARE(jr1abc->HisName, std::string("Jiro"));
}

void SearchCommandsTest::newEntryRowOpensANewQsoForTheCallSearched() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  s.Search("SearchCall", "jr1abc");
  TSearchView* view = s.View();
  QCOMPARE(view->Results().size(), std::size_t(1));
  QVERIFY(!s.Form());

  // With one result, row 2 is the new-entry row.
  view->Grid().SetRow(2);
  QTest::keyClick(&view->Grid(), Qt::Key_Return);
  TDataInputDlg* form = s.Form();
  QVERIFY(form);
  QCOMPARE(form->Form().Fields()[FieldCall], std::string("JR1ABC"));
  // The past-QSO list holds the one logged JR1ABC, and the name "Taro" was filled in from it.
  QCOMPARE(form->Form().Past().Count(), std::size_t(1));  // its exit handling has run
  QCOMPARE(form->Form().Fields()[FieldHisName], std::string("Taro"));
  QVERIFY(form->focusWidget() == form->Data().FieldControl(FieldCall));

  // F2 with nothing found opens a new QSO with the call searched.
  form->CancelSheet();
  s.Search("SearchAndGo", "ja9new");
  QVERIFY(s.View()->Results().empty());
  // With nothing found, the form gets the searched call upper-cased, and no past QSOs are listed.
  QCOMPARE(form->Form().Fields()[FieldCall], std::string("JA9NEW"));
  QCOMPARE(form->Form().Past().Count(), std::size_t(0));
  // ... and with something found it shows the results only.
  form->CancelSheet();
  s.Search("SearchAndGo", "ja2abc");
  QCOMPARE(s.View()->Results().size(), std::size_t(1));
  // When results are found, the form stays cancelled with an empty call.
  QVERIFY(form->Form().Fields()[FieldCall].empty());
}

void SearchCommandsTest::addingOrSortingRecordsEmptiesTheResults() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  s.Search("SearchCall", "JA1ABC");
  TSearchView* view = s.View();
  view->Grid().SetRow(2);
  QTest::keyClick(&view->Grid(), Qt::Key_Return);
  TDataInputDlg* form = s.Form();
  QVERIFY(form);
  // A new date and time make this a new QSO rather than a copy of the listed one.
  form->Form().SetText(FieldDate, "2024-06-01");
  form->Form().SetText(FieldStaTime, "11:00");
  QVERIFY(form->Form().Register());
  // The log grows by one, which empties the results and resets the title and rows to their empty
  // state.
  QCOMPARE(s.w->Log()->Count(), kLog.size() + 1);
  QVERIFY(view->Results().empty());
  QCOMPARE(view->windowTitle(), U("検索結果"));
  QCOMPARE(view->Grid().RowCount(), 2);
  QCOMPARE(view->Grid().Row(), 1);

  // A sort frees the deleted records a multi-condition search lists: the results go first.
  s.w->Settings().ConditionRecord.Rmks = "*QRP*";
  s.SearchMulti("SearchMulti");
  QCOMPARE(view->Results().size(), std::size_t(2));
  // After the sort, the deleted JA1ABD listed before is no longer a result, nor the current item.
  s.Run("SortCall");
  QVERIFY(view->Results().empty());
  QCOMPARE(view->Model().CellText(1, 0), U("新規追加"));
  QVERIFY(!s.w->CurrentItem() || s.w->CurrentItem()->Call != "JA1ABD");
}

void SearchCommandsTest::flagCommandsActOnTheActiveSearchResult() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  s.Search("SearchCall", "JA2ABC");
  TSearchView* view = s.View();
  // The search result window counts as an active record view, so the three edit commands are
  // enabled on it.
  QVERIFY(s.w->Views().LogList().RecordViewActive());
  for (const char* item : {"QSLReciveOnOff", "QSLSendOnOFF", "DataDelete"})
    QVERIFY(s.Enabled("Edit", item));
  s.Run("QSLReciveOnOff");
  // Index 4 is JA2ABC in kLog. Its flags start at zero, so the toggle leaves exactly QslReceived,
  // shown as "*" in column 3.
  TLogItem* ja2abc = s.w->Log()->Get(4);
  QCOMPARE(ja2abc->QslFlags, std::uint16_t(QslReceived));
  QVERIFY(s.w->Log()->Modified());
  QCOMPARE(view->Model().CellText(1, 3), QStringLiteral("*"));

  // With the log list active, the command acts on the log list's record instead.
  s.w->MdiArea()->setActiveSubWindow(s.w->Views().LogView()->SubWindow());
  s.w->Views().LogView()->Grid().SetRow(1);
  s.Run("QSLReciveOnOff");
  QCOMPARE(s.w->Log()->Get(0)->QslFlags, std::uint16_t(QslReceived));
  QCOMPARE(ja2abc->QslFlags, std::uint16_t(QslReceived));
}

void SearchCommandsTest::exportsWriteExactlyTheResults() {
  // 600 filler records surround the three *ABC records. The checks below confirm that no filler
  // record is exported.
  SearchShell s({{"JA1ABC", "", false}, {"JR1ABC", "", false}, {"JA2ABC", "", false}}, 600);
  QVERIFY(s.w && s.w->Running());
  for (const char* item : {"ReportKotan31", "ReportCSV", "ReportHAMLOG", "ReportADIF"})
    QVERIFY(!s.Enabled("Tools", item));  // no search result window yet
  s.Search("SearchCall", "*ABC");
  QCOMPARE(s.View()->Results().size(), std::size_t(3));
  for (const char* item : {"ReportKotan31", "ReportCSV", "ReportHAMLOG", "ReportADIF"})
    QVERIFY(s.Enabled("Tools", item));

  // The old version goes beside the station's files under the log's name, without a dialog.
  const QString before = QDir::currentPath();
  // The current folder is switched to the program's folder only around this export and then
  // restored. The one prompt it raises is answered Ok.
  QDir::setCurrent(QString::fromStdString(s.h.dir.path()));
  s.h.prompter.answers = {Answer::Ok};
  s.Run("ReportKotan31");
  QDir::setCurrent(before);
  QVERIFY(s.files.requests.empty());
  NullProgress progress;
  TLog old(progress, s.h.prompter);
  // Loading the written file with TLog shows the three results in their log order.
  QCOMPARE(old.Load(s.h.Path("JA1ZZZ.W31"), false), TLog::LoadResult::Loaded);
  QCOMPARE(old.Count(), std::size_t(3));
  QCOMPARE(old.Get(2)->Call, std::string("JA2ABC"));

  struct Case {
    const char* item;
    const char* file;
    // The file type number expected in the dialog request.
    int fileType;
    const char* defaultExt;
    // Each call contains "ABC" once and each ADIF record ends with one "<EOR>", so three marks
    // mean three records.
    const char* recordMark;  // once per record
  } cases[] = {{"ReportCSV", "out.CSV", 1, "CSV", "ABC"},
               {"ReportHAMLOG", "out.HAM", 2, "HAM", "ABC"},
               {"ReportADIF", "out.adi", 6, "ADI", "<EOR>"}};
  for (const Case& c : cases) {
    // Requests and sounds are cleared for each case, so each export is checked on its own.
    s.files.requests.clear();
    s.files.chosen = s.h.Path(c.file);
    s.h.sounds.played.clear();
    s.Run(c.item);
    QCOMPARE(s.files.requests.size(), std::size_t(1));
    QCOMPARE(s.files.requests[0].title, U("エクスポートファイル"));
    QCOMPARE(s.files.requests[0].fileType, c.fileType);
    QCOMPARE(s.files.requests[0].defaultExt, QString::fromLatin1(c.defaultExt));
    // The suggested file name is the log's name with the format's extension.
    QCOMPARE(s.files.requests[0].fileName, QStringLiteral("JA1ZZZ.") + c.defaultExt);
    const std::string text = ReadAll(s.h.Path(c.file));
    QCOMPARE(CountOf(text, c.recordMark), std::size_t(3));
    QVERIFY(text.find("JH3AAA") == std::string::npos);
    // A successful export plays exactly one sound, the one numbered 9.
    QCOMPARE(s.h.sounds.played, std::vector<int>{9});
  }
}

void SearchCommandsTest::aRefusedExportIsReportedAndLeavesTheFileAsItWas() {
  SearchShell s;
  QVERIFY(s.w && s.w->Running());
  s.Search("SearchCall", "*ABC");
  // A folder where the file should be: the write is refused.
  const std::string blocked = s.h.Path("blocked.CSV");
  // A directory at the chosen path makes the write fail. The file name is the same for both
  // formats.
  std::filesystem::create_directory(blocked);
  for (const char* item : {"ReportCSV", "ReportHAMLOG"}) {
    s.h.prompter.shown.clear();
    s.h.sounds.played.clear();
    s.files.chosen = blocked;
    s.Run(item);
    QCOMPARE(s.h.prompter.shown.size(), std::size_t(1));
    QCOMPARE(s.h.prompter.shown[0].type, MsgType::Error);
    // The single error message names the refused file, and no sound is played.
    QVERIFY(s.h.prompter.ShownUtf8()[0].find("blocked.CSV") != std::string::npos);
    QVERIFY(s.h.sounds.played.empty());
    QVERIFY(std::filesystem::is_directory(blocked));
  }
  // Nothing half-written is left beside it either.
  for (const auto& entry : std::filesystem::directory_iterator(s.h.dir.path()))
    QVERIFY(entry.path().filename().string().find("zurozi-tmp") == std::string::npos);
}

void SearchCommandsTest::theWindowComesBackAtTheNextStart() {
  ShellHarness h;
  // A log of 20 records is written so the window can start on it.
  h.WriteLog("JA1ZZZ.RVK", 20);
  {
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    QVERIFY(!w->Views().SearchView());
    // The search window is opened explicitly, because a fresh start shows none.
    QVERIFY(w->ShowChild(ChildWindow::SearchView));
    // Closing asks one question, which is answered Yes.
    h.prompter.answers = {Answer::Yes};
    QVERIFY(w->close());
  }
  auto w = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*w));
  // The second start reopens the search window empty, with the plain title.
  TSearchView* view = w->Views().SearchView();
  QVERIFY(view);
  QCOMPARE(view->windowTitle(), U("検索結果"));
  w->SetOwnCall("");
}

QTEST_MAIN(SearchCommandsTest)
#include "SearchCommandsTest.moc"
