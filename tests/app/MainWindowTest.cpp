// The main window's life: start-up with a call sign, the create-or-quit question, one copy
// per station, the auto-save at idle moments, and closing.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>

#include "app/LogAbout.h"
#include "app/Main.h"
#include "app/MainStatusBar.h"
#include "settings/ProfileFile.h"
#include "widgets/MyForm.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The one-copy lock and the program's folder aside.
    if (name.rfind("zurozi-", 0) != 0 && name != "prog") names.push_back(name);
  }
  // The directory iterator gives entries in no fixed order, so sorting lets the tests compare a
  // folder's contents with a literal list; an empty result means nothing was left behind.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Each slot builds its own ShellHarness and window, so no files or answers carry over from one
// case to the next; slots that do not test quitting clear the own call sign before they end.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void StartWithCallSignOpensItsLog();
  void MissingLogIsCreatedWhenTheOperatorAgrees();
  void DecliningTheNewLogQuitsWithoutWriting();
  void CallSignIsAskedWhenNoneGiven();
  void EmptyCallSignThenCancelQuits();
  void CallSignThatCannotNameAFileIsRefused();
  void SecondStartForTheSameStationEnds();
  void AutoSaveAfterTheIntervalAndHeldByTheEntryForm();
  void QuittingSavesTheLogEvenWhenUnchanged();
  void AnsweringNoKeepsTheProgramRunning();
  void FailedSaveWhileQuittingKeepsTheProgramOpen();
  void CardCounterCountsUnsentCards();
  void QuittingWritesTheSettingsAndOneBackupPerFolder();
  void StoredColumnOrderOf32ItemsIsReset();
  void MainWindowAndChildWindowsReopenAsLeft();
  void UserListIsOpenedWhenItsFileExists();
  void NoticesGoToEveryChildLastFirst();
};

void MainWindowTest::StartWithCallSignOpensItsLog() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 12);
  // The call sign is given in lower case here, and the station is expected to hold it upper-cased
  // and to name its log and settings files from that form.
  auto w = h.MakeWindow("ja1zzz");
  QVERIFY(h.Start(*w));
  QVERIFY(w->Running());
  QCOMPARE(w->GetStation().OwnCall(), std::string("JA1ZZZ"));
  QCOMPARE(w->Log()->Count(), std::size_t(12));
  QCOMPARE(w->windowTitle(), QStringLiteral("REZEZA98  Ver1.3.001 (JA1ZZZ)"));
  QCOMPARE(w->GetStation().LogPath(), h.Path("JA1ZZZ.RVK"));
  QCOMPARE(w->IniPath(), QString::fromStdString(h.Path("JA1ZZZ.INI")));
  QVERIFY(!w->About().isVisible());   // no About box when the call sign is given
  QVERIFY(h.prompter.shown.empty());  // and nothing asked
  // The start-up copy keeps the log as it was before this start.
  QCOMPARE(ReadFile(h.Path("JA1ZZZ.$CS")), ReadFile(h.Path("JA1ZZZ.RVK")));
  // Exactly one sound, number 0, is played by a start; the quitting tests expect number 1 to
  // follow it.
  QCOMPARE(h.sounds.played, std::vector<int>{0});
  // With no stored order, the column order holds 33 items.
  QCOMPARE(w->ColumnOrder().Items().size(), std::size_t(33));
  w->SetOwnCall("");  // leave without the closing question
}

void MainWindowTest::MissingLogIsCreatedWhenTheOperatorAgrees() {
  ShellHarness h;
  // The one Ok answers the question whether to create the missing log file.
  h.prompter.answers = {Answer::Ok};
  auto w = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*w));
  QVERIFY(w->Running());
  QCOMPARE(h.prompter.ShownUtf8(),
           std::vector<std::string>{"JA1ZZZ.RVKが存在しない。\r\n新規作成しますか？"});
  QVERIFY(FileExists(h.Path("JA1ZZZ.RVK")));
  // The newly created log starts with no records.
  QCOMPARE(w->Log()->Count(), std::size_t(0));
  w->SetOwnCall("");
}

void MainWindowTest::DecliningTheNewLogQuitsWithoutWriting() {
  ShellHarness h;
  // Cancel declines the new log, and start-up then ends.
  h.prompter.answers = {Answer::Cancel};
  auto w = h.MakeWindow("JA1ZZZ");
  h.Start(*w);
  QTRY_VERIFY(!w->isVisible());
  // The call sign is cleared on the way out, which is why only one question is counted and none is
  // asked on closing.
  QVERIFY(w->GetStation().OwnCall().empty());
  QCOMPARE(h.prompter.shown.size(), std::size_t(1));  // no closing question
  // An empty listing shows that neither a log nor a settings file was written.
  QCOMPARE(FilesIn(h.dir.path()), std::vector<std::string>{});
}

void MainWindowTest::CallSignIsAskedWhenNoneGiven() {
  ShellHarness h;
  h.WriteLog("JR2AAA.RVK", 3);
  // The input prompt is answered in lower case; the log found is still the upper-case JR2AAA.RVK.
  h.prompter.inputs = {std::string("jr2aaa")};
  bool aboutShown = false;
  // The About box appears first when no call sign is given; accepting it lets start-up go on to
  // ask for the call sign.
  OnNextModal([&](QWidget* modal) {
    aboutShown = qobject_cast<ui::TAboutBox*>(modal) != nullptr &&
                 static_cast<ui::TAboutBox*>(modal)->VersionText() ==
                     QStringLiteral("Version 1.3.001");
    static_cast<QDialog*>(modal)->accept();
  });
  auto w = h.MakeWindow("");
  QVERIFY(h.Start(*w));
  QVERIFY(aboutShown);
  QCOMPARE(w->GetStation().OwnCall(), std::string("JR2AAA"));
  QCOMPARE(w->Log()->Count(), std::size_t(3));
  // The first message shown is the input prompt, whose text is held in CP932 and is converted here
  // for comparison.
  QCOMPARE(text::Cp932ToUtf8(h.prompter.shown.front().text), std::string("ｺｰﾙｻｲﾝ|ｺｰﾙｻｲﾝ"));
  w->SetOwnCall("");
}

void MainWindowTest::EmptyCallSignThenCancelQuits() {
  ShellHarness h;
  // Empty, Retry, empty, Cancel: the program ends and writes nothing.
  h.prompter.inputs = {std::string(""), std::string("")};
  // Retry after the first empty input asks again, and Cancel after the second ends the program.
  h.prompter.answers = {Answer::Retry, Answer::Cancel};
  OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  auto w = h.MakeWindow("");
  h.Start(*w);
  QTRY_VERIFY(!w->isVisible());
  const auto shown = h.prompter.ShownUtf8();
  // The empty-call-sign warning is shown once for each of the two empty inputs.
  QCOMPARE(std::count(shown.begin(), shown.end(), std::string("自分のｺｰﾙｻｲﾝが入力されていません。")),
           2);
  QCOMPARE(FilesIn(h.dir.path()), std::vector<std::string>{});
}

void MainWindowTest::CallSignThatCannotNameAFileIsRefused() {
  ShellHarness h;
  // A call sign with a path part in it cannot name a file in the folder, so one error is shown and
  // start-up ends.
  auto w = h.MakeWindow("../JA1ZZZ");
  h.Start(*w);
  QTRY_VERIFY(!w->isVisible());
  QCOMPARE(h.prompter.shown.size(), std::size_t(1));
  QCOMPARE(h.prompter.shown.front().type, MsgType::Error);
  QCOMPARE(FilesIn(h.dir.path()), std::vector<std::string>{});
}

void MainWindowTest::SecondStartForTheSameStationEnds() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 2);
  h.WriteLog("JA1YYY.RVK", 1);
  auto first = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*first));
  // The first copy is minimized so that its coming forward can be checked below.
  first->showMinimized();
  const std::string before = ReadFile(h.Path("JA1ZZZ.RVK"));

  // The same station given in lower case is still found to be running already.
  auto second = h.MakeWindow("ja1zzz");
  h.Start(*second);
  QTRY_VERIFY(!second->isVisible());
  QVERIFY(second->GetStation().OwnCall().empty());
  QVERIFY(h.prompter.shown.empty());
  QCOMPARE(ReadFile(h.Path("JA1ZZZ.RVK")), before);
  QTRY_VERIFY(!first->isMinimized());  // the first copy came forward

  auto other = h.MakeWindow("JA1YYY");  // another station runs beside it
  QVERIFY(h.Start(*other));
  QVERIFY(other->Running());
  first->SetOwnCall("");
  other->SetOwnCall("");
}

void MainWindowTest::AutoSaveAfterTheIntervalAndHeldByTheEntryForm() {
  ShellHarness h;
  // The station opens with 5 records, so after one is appended the saved file must hold 6.
  auto w = h.OpenStation("JA1ZZZ", 5);
  QVERIFY(w);
  QCOMPARE(w->AutoSaveInterval(), 300);
  SyntheticLog source(3);
  w->Log()->Append(source.Next());

  // At exactly the interval of 300 ticks, IdleWork does not save yet.
  for (int i = 0; i < 300; ++i) w->TimerTick();
  w->IdleWork();
  QVERIFY(w->Log()->Modified());  // 300 ticks: not yet
  w->TimerTick();
  w->TimerTick();  // the count stops one above the interval
  // After 302 ticks the count is still 301, one above the interval.
  QCOMPARE(int(w->AutoSaveCount()), 301);
  // Once the count is above the interval, IdleWork saves the log and resets the count to 0.
  w->IdleWork();
  QVERIFY(!w->Log()->Modified());
  QCOMPARE(int(w->AutoSaveCount()), 0);
  NullProgress none;
  FakePrompter quiet;
  // A separate TLog reads the file back, so the check rests on what was written to disk and not on
  // the window's copy.
  TLog saved(none, quiet);
  saved.Load(h.Path("JA1ZZZ.RVK"));
  QCOMPARE(saved.Count(), std::size_t(6));

  // An open entry form holds the save back until it has stored a record.
  QWidget entryForm;
  w->SetEntryForm(&entryForm);
  w->Log()->Append(source.Next());
  // The 400 ticks are well past the interval, yet the open entry form keeps the log unsaved.
  for (int i = 0; i < 400; ++i) w->TimerTick();
  w->IdleWork();
  QVERIFY(w->Log()->Modified());
  // After a record is stored, the next IdleWork saves the log and clears the stored-record flag.
  w->NoteEntryCommitted();
  w->IdleWork();
  QVERIFY(!w->Log()->Modified());
  QVERIFY(!w->EntryCommitted());
  w->SetOwnCall("");
}

void MainWindowTest::QuittingSavesTheLogEvenWhenUnchanged() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 4);
  QVERIFY(w);
  // With the file removed, its reappearance proves that quitting writes the log even though
  // nothing changed.
  std::filesystem::remove(h.Path("JA1ZZZ.RVK"));
  h.prompter.answers = {Answer::Yes};
  QVERIFY(w->close());
  // The only message is the quit question, which Yes answers.
  QCOMPARE(h.prompter.ShownUtf8(), std::vector<std::string>{"ZOROVEを終了しますか？"});
  QVERIFY(FileExists(h.Path("JA1ZZZ.RVK")));
  QCOMPARE(h.sounds.played, (std::vector<int>{0, 1}));
}

void MainWindowTest::AnsweringNoKeepsTheProgramRunning() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 1);
  QVERIFY(w);
  h.prompter.answers = {Answer::No};
  // With No, close() reports refusal and the window stays up and running.
  QVERIFY(!w->close());
  QVERIFY(w->isVisible());
  QVERIFY(w->Running());
  w->SetOwnCall("");
}

void MainWindowTest::FailedSaveWhileQuittingKeepsTheProgramOpen() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 3);
  QVERIFY(w);
  // A folder where the log should be: the save cannot put the file in place.
  std::filesystem::remove(h.Path("JA1ZZZ.RVK"));
  std::filesystem::create_directory(h.Path("JA1ZZZ.RVK"));
  h.prompter.answers = {Answer::Yes};
  // The save fails, so close is refused; the log keeps its records and stays marked modified, and
  // the last message is an error.
  QVERIFY(!w->close());
  QVERIFY(w->isVisible());
  QCOMPARE(w->Log()->Count(), std::size_t(3));
  QVERIFY(w->Log()->Modified());
  QCOMPARE(h.prompter.shown.back().type, MsgType::Error);
  QCOMPARE(h.sounds.played, (std::vector<int>{0, 1}));
  w->SetOwnCall("");
}

void MainWindowTest::CardCounterCountsUnsentCards() {
  ShellHarness h;
  auto w = h.MakeWindow("JA1ZZZ");
  // No log file was written first, so Ok answers the question whether to create one.
  h.prompter.answers = {Answer::Ok};
  QVERIFY(h.Start(*w));
  // Only the first two cases count as unsent cards, so the expected count works out to 2.
  struct Case {
    std::uint16_t route, flags;
    bool counted;
  } cases[] = {
      {RouteJarl, 0, true},          {RouteDirect, QslReceived, true},
      {RouteNoQsl, 0, false},        {RouteJarl, QslSent, false},
      {RouteManager, QslDeleted, false},
  };
  int expected = 0;
  for (const Case& c : cases) {
    auto item = std::make_unique<TLogItem>();
    item->QslRoute = c.route;
    item->QslFlags = c.flags;
    w->Log()->Append(std::move(item));
    // The bool adds 0 or 1 to the expected count.
    expected += c.counted;
  }
  // The counter is refreshed after the rows-changed notice, by the IdleWork that follows it.
  w->Broadcast(ui::Notice::RowsChanged);
  w->IdleWork();
  QCOMPARE(w->Status().CounterText(), QStringLiteral("ｶｰﾄﾞ未発行:     %1件").arg(expected));
  w->SetOwnCall("");
}

void MainWindowTest::QuittingWritesTheSettingsAndOneBackupPerFolder() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 4);
  std::filesystem::create_directory(h.Path("b1"));
  std::filesystem::create_directory(h.Path("b3"));
  // Backup1 has no trailing separator and Backup3 has one; the old Wkd/Cfm section should be gone
  // after quitting.
  WriteFile(h.Path("JA1ZZZ.INI"), "[Environment]\r\nBackup1=" + h.Path("b1") +
                                      "\r\nBackup3=" + h.Path("b3") + "/\r\nAutoSave=60\r\n" +
                                      "[Wkd/Cfm]\r\nold=1\r\n");
  auto w = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*w));
  QCOMPARE(w->AutoSaveInterval(), 60);
  h.prompter.answers = {Answer::Yes};
  QVERIFY(w->close());
  const std::string log = ReadFile(h.Path("JA1ZZZ.RVK"));
  QVERIFY(FileExists(h.Path("JA1ZZZ.JCD")));  // the place-name list with the station's marks
  QCOMPARE(ReadFile(h.Path("b1/JA1ZZZ.RVK")), log);
  QCOMPARE(ReadFile(h.Path("b3/JA1ZZZ.RVK")), log);  // a trailing separator is taken off
  ProfileFile ini(h.Path("JA1ZZZ.INI"));
  // The Wkd/Cfm section is removed when the settings are written on quitting.
  QVERIFY(!ini.SectionExists("Wkd/Cfm"));
  QCOMPARE(ini.ReadInteger("Environment", "AutoSave", 0), 60);
  // With no stored Main section, a width of 640 is written.
  QCOMPARE(ini.ReadInteger("Main", "Width", 0), 640);
  QCOMPARE(ini.ReadInteger("Main", "WindowState", -1), 0);
  QVERIFY(ini.ValueExists("Main", "FontName"));
  QCOMPARE(ini.ReadString("LogView", "Create", "?"), std::string("1"));  // open since the start
  // The section and key names are passed through SJ; the order written back is 0 to 32 in
  // sequence.
  QCOMPARE(ini.ReadString(SJ("共通"), SJ("順序"), ""),
           std::string("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                       "27,28,29,30,31,32"));
  QVERIFY(ini.SectionExists(SJ("サウンド")));  // the whole catalogue is written last
}

void MainWindowTest::StoredColumnOrderOf32ItemsIsReset() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 1);
  std::string order;
  // This builds "31,30,...,0", an order of only 32 items, which start-up replaces with the 33-item
  // order 0 to 32.
  for (int i = 31; i >= 0; --i) order += std::to_string(i) + (i ? "," : "");
  WriteFile(h.Path("JA1ZZZ.INI"), "[" + SJ("共通") + "]\r\n" + SJ("順序") + "=" + order + "\r\n");
  auto w = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*w));
  std::vector<int> identity(33);
  for (int i = 0; i < 33; ++i) identity[i] = i;
  QCOMPARE(w->ColumnOrder().Items(), identity);
  w->SetOwnCall("");
}

void MainWindowTest::MainWindowAndChildWindowsReopenAsLeft() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 1);
  WriteFile(h.Path("JA1ZZZ.INI"),
            "[Main]\r\nTop=40\r\nLeft=30\r\nWidth=700\r\nHeight=500\r\nFontName=IPAGothic\r\n"
            "FontSize=14\r\n[LogView]\r\nTop=10\r\nLeft=20\r\nWidth=300\r\nHeight=200\r\n");
  const QString iniPath = QString::fromStdString(h.Path("JA1ZZZ.INI"));
  // The maker builds the log list as a TMyForm that reads its bounds from the "LogView" section of
  // this station's INI file.
  const auto withLogList = [&](ui::TZurozIin& w) {
    w.SetChildMaker(ui::ChildWindow::LogView,
                    [iniPath] { return new ui::TMyForm(QStringLiteral("LogView"), iniPath); });
  };
  {
    auto w = h.MakeWindow("JA1ZZZ");
    withLogList(*w);
    QVERIFY(h.Start(*w));
    QCOMPARE(w->size(), QSize(700, 500));
    QCOMPARE(w->font().pointSize(), 14);
    QCOMPARE(w->MainFont().Style, 0);
    ui::TMyForm* list = w->Child(ui::ChildWindow::LogView);  // the log list is always shown
    QVERIFY(list);
    // The stored Left 20 and Top 10 become the x and y of the geometry, and Width and Height
    // become its size.
    QCOMPARE(list->SubWindow()->geometry(), QRect(20, 10, 300, 200));
    // The list is maximized before quitting, so that its window state is saved.
    list->SubWindow()->showMaximized();
    h.prompter.answers = {Answer::Yes};
    QVERIFY(w->close());
  }
  ProfileFile ini(h.Path("JA1ZZZ.INI"));
  QCOMPARE(ini.ReadString("LogView", "Create", ""), std::string("1"));
  // The maximized state is stored as 2.
  QCOMPARE(ini.ReadInteger("LogView", "WindowState", -1), 2);
  QCOMPARE(ini.ReadInteger("LogView", "Width", 0), 300);  // the normal-state bounds

  auto again = h.MakeWindow("JA1ZZZ");
  withLogList(*again);
  QVERIFY(h.Start(*again));
  ui::TMyForm* list = again->Child(ui::ChildWindow::LogView);
  QVERIFY(list && list->SubWindow()->isMaximized());
  // Restoring to normal brings back the bounds read from the INI file, not the maximized size.
  list->SubWindow()->showNormal();
  QCOMPARE(list->SubWindow()->geometry(), QRect(20, 10, 300, 200));
  again->SetOwnCall("");
}

void MainWindowTest::UserListIsOpenedWhenItsFileExists() {
  ShellHarness h;
  h.WriteLog("JA1ZZZ.RVK", 1);
  {
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    // No user list is opened when its file is missing, while a place list is opened regardless.
    QVERIFY(!(w->GetStation().UserList() != nullptr));
    QVERIFY(w->PlaceList());
    w->SetOwnCall("");
  }
  // The user file is written into the prog folder; FilesIn leaves that folder out.
  WriteFile(h.Path("prog/KOTAN.USR"), " JA1AAA  TARO        100101\r\n*JR2BBB  HANAKO      2001\r\n");
  auto w = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*w));
  QVERIFY((w->GetStation().UserList() != nullptr));
  h.prompter.answers = {Answer::Yes};
  QVERIFY(w->close());
  QVERIFY(FileExists(h.Path("prog/ZurozI.LUS")));  // the index is kept for the next start
}

namespace {
// Records its id and the event type of each event that ChangeNotice::IsNotice accepts, then hands
// the event on to QWidget so normal handling continues.
class NoticeRecorder : public QWidget {
 public:
  NoticeRecorder(std::vector<std::pair<int, int>>* log, int id) : log_(log), id_(id) {}
  bool event(QEvent* e) override {
    if (ui::ChangeNotice::IsNotice(e)) log_->push_back({id_, int(e->type())});
    return QWidget::event(e);
  }
  // The vector is shared by every recorder and is not owned by any of them.
  std::vector<std::pair<int, int>>* log_;
  int id_;
};
}  // namespace

void MainWindowTest::NoticesGoToEveryChildLastFirst() {
  ShellHarness h;
  auto w = h.MakeWindow("");
  std::vector<std::pair<int, int>> received;
  // The recorders are added as children 1, 2 and 3, and the notice is expected in the reverse
  // order.
  for (int id = 1; id <= 3; ++id) w->MdiArea()->addSubWindow(new NoticeRecorder(&received, id));
  w->Broadcast(ui::Notice::SettingsChanged);
  // Every child gets the same event type, starting with the last one added.
  QCOMPARE(received, (std::vector<std::pair<int, int>>{{3, 1027}, {2, 1027}, {1, 1027}}));
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot in turn.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
