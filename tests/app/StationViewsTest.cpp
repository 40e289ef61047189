// The log list and the Wkd/Cfm table in the running program, and the menu commands on them
// and on the whole log.
#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "app/FileDialogs.h"
#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "common/NullInteraction.h"
#include "app/StationViews.h"
#include "logstore/Export.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/ui/TWkdCfmView.h"
#include "settings/ProfileFile.h"
#include "support/ui/GuiActions.h"
#include "support/ui/ShellHarness.h"
#include "support/ui/FakeFileDialogs.h"
#include "views/ui/TLogView.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// Builds one record that differs from the others only by call and JCCG number: the date, JST time,
// 7.05 MHz frequency and CW mode are fixed. This lets a test predict which table cell each record
// lands in.
std::unique_ptr<TLogItem> Qso(const std::string& call, const std::string& number) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = "2024-05-01";
  r->StaTime = "10:00";
  r->JstUtc = "J";
  r->JCCG = number;
  r->Freq = "7.05";
  r->EmType = "CW";
  return r;
}

// A log file of records worked on 7 MHz CW, none with its card yet.
void WriteLogOf(ShellHarness& h, const std::vector<std::pair<std::string, std::string>>& qsos) {
  NullProgress progress;
  // QVERIFY inside this void helper returns only from the helper on failure, so the calling test
  // goes on and then fails at its own checks.
  TLog log(progress, h.prompter);
  for (const auto& [call, number] : qsos) log.Append(Qso(call, number));
  // The path is named after the own call JA1ZZZ. A window later made for JA1ZZZ and started picks
  // this log up, as the card test's worked count of 2 shows.
  log.SetLogPath(h.Path("JA1ZZZ.RVK"));
  QVERIFY(log.Save(false));
}

// The named menu's enabling is refreshed before the item is read, so the state seen follows the
// window that is active now rather than the last refresh.
bool Enabled(ui::TZurozIin& w, const char* menu, const char* item) {
  w.Menu().UpdateEnabling(w.Menu().Menu(QString::fromLatin1(menu)));
  return w.Menu().Item(QString::fromLatin1(item))->isEnabled();
}

// Triggers the action found by its item name, as a menu click would, with no menu opened.
void Run(ui::TZurozIin& w, const char* item) { w.Menu().Item(QString::fromLatin1(item))->trigger(); }

}  // namespace

class StationViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // Opening the Wkd/Cfm table makes it the active child. The items that edit records or move the
  // log cursor then grey out, and only the active grid keeps its highlight.
  void editItemsFollowTheActiveWindow() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 5);
    QVERIFY(w);
    StationViews& views = w->Views();
    QVERIFY(views.LogView());  // the log list is open after start-up
    QVERIFY(Enabled(*w, "Edit", "QSLReciveOnOff"));
    QVERIFY(Enabled(*w, "Search", "SearchJump"));

    Run(*w, "CountWkdCfm");
    QVERIFY(views.Tally());
    QVERIFY(!views.LogList().LogViewActive());
    for (const char* item : {"QSLReciveOnOff", "QSLSendOnOFF", "DataDelete"})
      QVERIFY(!Enabled(*w, "Edit", item));
    QVERIFY(!Enabled(*w, "Search", "SearchJumpToEnd"));
    QVERIFY(!views.LogView()->Grid().Highlight());  // lit only in the active window
    QVERIFY(views.Tally()->Grid().Highlight());
    w->SetOwnCall("");
  }

  // Records numbered 1001 and 1101 lead the research to places 10 and 11, both CW on 7 MHz. The
  // table starts at worked 2, confirmed 0, and a card on the first raises confirmed to 1 at once.
  void cardReceivedConfirmsThePlaceInTheOpenTable() {
    ShellHarness h;
    WriteLogOf(h, {{"JA1AAA", "1001"}, {"JA1BBB", "1101"}});
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    StationViews& views = w->Views();

    // The research asks one question before it runs; answering Ok lets it go on.
    h.prompter.answers = {Answer::Ok};
    Run(*w, "ReserchWkdCfm");
    QCOMPARE(h.sounds.played.back(), 10);
    TWkdCfmView* tally = views.Tally();
    QVERIFY(tally && !tally->SubWindow()->isMinimized());
    // Index values into the table: slot7 = 2 is the bit 1u << 2 = 4 that the place's CfmMask gains
    // for CW.
    const int prefecture = 1, cw = 1, slot7 = 2;
    QCOMPARE(int(tally->Tally().Count(prefecture, cw, false, slot7)), 2);  // 10 and 11 worked
    QCOMPARE(int(tally->Tally().Count(prefecture, cw, true, slot7)), 0);

    w->ShowChild(ui::ChildWindow::LogView);
    // Grid row 1 shows log item 0, because row 0 holds the column titles.
    views.LogView()->Grid().SetRow(1);
    QCOMPARE(w->CurrentItem(), w->Log()->Get(0));
    Run(*w, "QSLReciveOnOff");
    QCOMPARE(w->Log()->Get(0)->QslFlags, std::uint16_t(QslReceived));
    QVERIFY(w->Log()->Modified());
    QVERIFY(w->PlaceList()->FindByNumber("10")->CfmMask[cw] & (1u << slot7));
    QCOMPARE(int(tally->Tally().Count(prefecture, cw, true, slot7)), 1);  // no recount needed
    // Column 3 of the record's row shows "*" once the card is marked received.
    QCOMPARE(views.LogView()->Model().CellText(1, 3), QStringLiteral("*"));

    // The research gives the table a recount would.
    NullWaitBox quiet;
    WkdCfmTally recounted(quiet);
    recounted.Recount(*w->PlaceList());
    // Every mode class is compared, not only CW, so the in-place update must agree with a full
    // recount in all of them.
    for (int c = 0; c < kModeClassCount; ++c) {
      tally->Tally().SetModeClass(c);
      recounted.SetModeClass(c);
      QCOMPARE(tally->Tally().TableText(), recounted.TableText());
    }
    w->SetOwnCall("");
  }

  // 120 records give 122 grid rows, count + 2. A jump clamps "0" to row 1 and "99999" to row 121,
  // the last row. After a jump to the top, "abc" leaves the cursor on row 1.
  void jumpsOnA120RecordLog() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 120);
    QVERIFY(w);
    DrawGrid& grid = w->Views().LogView()->Grid();
    QCOMPARE(grid.RowCount(), 122);
    // The jump command reads its target from the prompter's queued input.
    h.prompter.inputs = {std::string("0")};
    Run(*w, "SearchJump");
    QCOMPARE(grid.Row(), 1);
    h.prompter.inputs = {std::string("99999")};
    Run(*w, "SearchJump");
    QCOMPARE(grid.Row(), 121);
    Run(*w, "SearchJumpToTop");
    h.prompter.inputs = {std::string("abc")};
    Run(*w, "SearchJump");
    QCOMPARE(grid.Row(), 1);
    Run(*w, "SearchJumpToEnd");
    QCOMPARE(grid.Row(), 121);
    w->SetOwnCall("");
  }

  // Three records are exported to CSV as range 1 to 3 and imported into a 10-record log. The log
  // then holds 13, the grid has 15 rows and the cursor sits on row 14. Row 13 is the last record,
  // JE6FFF.
  void importedCsvBecomesRows() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 10);
    QVERIFY(w);
    NullProgress progress;
    TLog other(progress, h.prompter);
    other.Append(Qso("JH4DDD", "3401"));
    other.Append(Qso("JR5EEE", "3601"));
    other.Append(Qso("JE6FFF", "4001"));
    QVERIFY(ExportLogRange(other, h.Path("in.CSV"), ExportFormat::Csv, 1, 3));

    FakeFileDialogs files;
    files.chosen = h.Path("in.CSV");
    // The fake dialog answers the open-file request with in.CSV, so no modal dialog blocks the
    // test.
    w->Views().SetFileDialogs(&files);
    Run(*w, "InPortCSV");
    QCOMPARE(w->Log()->Count(), std::size_t(13));
    DrawGrid& grid = w->Views().LogView()->Grid();
    QCOMPARE(grid.RowCount(), 15);  // count + 2
    QCOMPARE(grid.Row(), 14);
    QCOMPARE(w->Views().LogView()->Model().CellText(13, 7), QStringLiteral("JE6FFF"));
    QCOMPARE(h.sounds.played.back(), 8);
    w->SetOwnCall("");
  }

  // The column order, cursor row, open table and that table's row order are saved at exit and
  // restored at the next start of the same station.
  void draggedColumnOrderAndOpenWindowsComeBackAtTheNextStart() {
    ShellHarness h;
    h.WriteLog("JA1ZZZ.RVK", 30);
    {
      auto w = h.MakeWindow("JA1ZZZ");
      QVERIFY(h.Start(*w));
      TLogView* view = w->Views().LogView();
      view->SubWindow()->resize(700, 400);
      QHeaderView* titles = view->Grid().horizontalHeader();
      const int y = titles->height() / 2;
      // The call-sign title is dropped a quarter into section 3; the resulting order puts column 7
      // at position 4.
      Drag(titles->viewport(),
           {titles->sectionViewportPosition(6) + titles->sectionSize(6) / 2, y},  // "ｺｰﾙｻｲﾝ"
           {titles->sectionViewportPosition(3) + titles->sectionSize(3) / 4, y});
      QCOMPARE(w->ColumnOrder().At(4), 7);
      view->Grid().SetRow(12);
      Run(*w, "CountWkdCfm");
      w->Views().Tally()->Tally().MoveRow(2, 1);
      // Closing asks one question, answered Yes; close() returning true means the window accepted
      // it.
      h.prompter.answers = {Answer::Yes};
      QVERIFY(w->close());
    }
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    QCOMPARE(w->ColumnOrder().At(4), 7);
    TLogView* view = w->Views().LogView();
    // Row 0 of the model holds the titles, so position 4 now shows the call-sign title.
    QCOMPARE(view->Model().CellText(0, 4), QString::fromUtf8("ｺｰﾙｻｲﾝ"));
    QCOMPARE(view->Grid().Row(), 12);
    QVERIFY(w->Views().Tally());  // it was open at the exit
    QCOMPARE(w->Views().Tally()->Tally().RowOrderText(),
             std::string("1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15"));
    w->SetOwnCall("");
  }
};

QTEST_MAIN(StationViewsTest)
#include "StationViewsTest.moc"
