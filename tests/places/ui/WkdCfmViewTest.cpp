// The Wkd/Cfm table window: live increments from the marking, the research around it, the
// tabs of the mode classes and the band rows the operator drags.
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/ui/TWkdCfmView.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/ui/GuiActions.h"
#include "views/ColumnOrder.h"
#include "views/ui/TLogView.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// Builds one log record for the place number with a fixed call; frequency and mode are passed as
// text and the QSL flags as given.
std::unique_ptr<TLogItem> Qso(const std::string& number, const std::string& freq,
                              const std::string& mode, std::uint16_t flags = 0) {
  auto r = std::make_unique<TLogItem>();
  r->Call = "JA1ZZZ";
  r->JCCG = number;
  r->Freq = freq;
  r->EmType = mode;
  r->QslFlags = flags;
  return r;
}

// A small place-name list, a log over it, and the marking between them.
struct TestStation {
  // Members are built in declaration order, so the services exist before the list and log that
  // hold them, and the list before the marking over it.
  NullProgress progress;
  FakePrompter prompter;
  FakeWaitBox waitBox;
  TJccList list{"test", "/nonexistent/ZurozI.JCD", ListServices{progress, prompter, waitBox}};
  TLog log{progress, prompter};
  PlaceMarks marks{list, progress};

  TestStation() {
    for (const char* number : {"10", "1001", "100101", "01", "01001", "01001A", "K"}) {
      auto item = std::make_shared<TJccItem>();
      item->SetNumber(number);
      list.Append(item);
    }
    // The tests below count 100101 as a ward (category 4), 01001A in the towns column and K as the
    // one DX entity.
    log.Append(Qso("100101", "7.05", "CW"));
    log.Append(Qso("01001A", "14.2", "SSB", QslReceived));
    log.Append(Qso("K", "21.3", "FT8"));
    log.Append(Qso("100101", "144.5", "FM", QslExcluded | QslReceived));
  }

  // The whole table of every mode class as a fresh recount gives it.
  std::string RecountedTables() {
    // A separate tally recounted from the list's marks as they stand, used as the reference the
    // live tally must equal.
    WkdCfmTally fresh(waitBox);
    fresh.Recount(list);
    return Tables(fresh);
  }
  static std::string Tables(WkdCfmTally& tally) {
    // TableText renders only the current mode class, so each class is selected in turn and the
    // shown one restored afterwards, leaving the caller's tally as it was.
    const int shown = tally.CurrentModeClass();
    std::string out;
    for (int c = 0; c < kModeClassCount; ++c) {
      tally.SetModeClass(c);
      out += tally.TableText();
    }
    tally.SetModeClass(shown);
    return out;
  }
};

// Notes whether the table window was minimised while the research showed its progress.
class WatchingProgress : public NullProgress {
 public:
  explicit WatchingProgress(QWidget& window) : window_(window) {}
  // Called when research starts its progress; the OR keeps one minimised sighting even if later
  // calls see the window restored.
  void start(const std::string&, int, int) override { minimisedDuringWork |= window_.isMinimized(); }
  bool minimisedDuringWork = false;

 private:
  QWidget& window_;
};

}  // namespace

class WkdCfmViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The card toggled in the log view reaches MarkQso through SetMarkQso, and the marking tells the
  // tally through SetNotes, so the counts grow by increment.
  void cardReceivedGrowsTheTableWithoutARecount() {
    TestStation s;
    s.marks.Research(s.log);
    TWkdCfmView tally(s.waitBox);
    tally.Recount(s.list);
    s.marks.SetNotes(&tally);
    // Each recount shows the wait box and adds its text, so an unchanged count later proves the
    // increment came without a recount.
    const std::size_t recounts = s.waitBox.texts.size();

    ColumnOrder order;
    TLogView logView(s.log, order);
    logView.SetMarkQso([&](const TLogItem& r) { s.marks.MarkQso(r); });
    // Category 4, mode class 1 (CW) and slot 2, which is 7 MHz, as the 7.05 MHz CW contact on
    // 100101 gives.
    const int ward = 4, cw = 1, slot7MHz = 2;
    QCOMPARE(int(tally.Tally().Count(ward, cw, true, slot7MHz)), 0);
    // Row 1 holds the first record, the CW contact on 100101, as the CfmMask check after the
    // toggle confirms.
    logView.Grid().SetRow(1);
    QVERIFY(logView.ToggleFlag(QslReceived));

    QVERIFY(s.list.FindByNumber("100101")->CfmMask[cw] & (1u << slot7MHz));
    QCOMPARE(int(tally.Tally().Count(ward, cw, true, slot7MHz)), 1);
    QCOMPARE(int(tally.Tally().Count(ward, 0, true, 15)), 1);  // the "  ALL" row as well
    QCOMPARE(s.waitBox.texts.size(), recounts);                // no recount happened
    // Every mode class of the live tally must match a fresh recount, not only the class shown.
    QCOMPARE(TestStation::Tables(tally.Tally()), s.RecountedTables());

    // Clearing the card leaves the marks (until the next research).
    QVERIFY(logView.ToggleFlag(QslReceived));
    // Clearing the flag removes no bit, so the confirmed count stays at 1.
    QCOMPARE(int(tally.Tally().Count(ward, cw, true, slot7MHz)), 1);
  }

  void researchRebuildsWhatARecountGives() {
    TestStation s;
    TWkdCfmView tally(s.waitBox);
    QVERIFY(ShowOnScreen(tally, {700, 400}));
    tally.Recount(s.list);  // nothing marked yet
    QCOMPARE(int(tally.Tally().Count(0, 0, false, 15)), 0);

    // The progress sees the tally window; research must minimise it while working and restore it
    // afterwards, as the two checks below require.
    WatchingProgress progress(tally);
    PlaceMarks marks(s.list, progress);
    marks.SetNotes(&tally);
    marks.Research(s.log);
    QVERIFY(progress.minimisedDuringWork);
    QVERIFY(!tally.isMinimized());
    QCOMPARE(TestStation::Tables(tally.Tally()), s.RecountedTables());
    QCOMPARE(int(tally.Tally().Count(0, 0, false, 15)), 1);  // one DX entity worked
  }

  void tabsChooseTheModeClass() {
    TestStation s;
    s.marks.Research(s.log);
    TWkdCfmView tally(s.waitBox);
    tally.Recount(s.list);
    // One tab per mode class; tab 0 covers all modes.
    QCOMPARE(tally.Tabs().count(), 7);
    QCOMPARE(tally.Tabs().tabText(0), QString::fromUtf8("全電波形式"));
    QCOMPARE(tally.Tabs().tabText(3), QString::fromUtf8("SSB"));
    QCOMPARE(tally.windowTitle(), QString::fromUtf8("Wkd/Cfm集計結果"));
    // The model is taken once; after the tab changes, the same model shows the new class.
    DrawGridModel& model = *tally.Grid().GridModel();
    QCOMPARE(model.CellText(0, 0), QString::fromUtf8(" Band "));
    QCOMPARE(model.CellText(0, 5), QString::fromUtf8("   町・村   "));
    QCOMPARE(model.CellText(5, 0), QString::fromUtf8("   14M"));
    QCOMPARE(model.CellText(5, 5), QString::fromUtf8("    1(    1)"));  // the town on 14 MHz
    tally.Tabs().setCurrentIndex(1);                                     // CW: nothing on 14 MHz
    QCOMPARE(tally.Tally().CurrentModeClass(), 1);
    QCOMPARE(model.CellText(5, 5), QString::fromUtf8("    0(    0)"));
    QCOMPARE(model.CellText(3, 4), QString::fromUtf8("    1(    0)"));  // the ward on 7 MHz
  }

  void rowOrderAndCursorSurviveInTheSettings() {
    TestStation s;
    TempDir dir;
    // Given a settings file, the window reads its row order and cursor when added and writes them
    // when its subwindow closes.
    const QString ini = QString::fromStdString(dir / "JA1ZZZ.INI");
    QMdiArea area;
    QVERIFY(ShowOnScreen(area, {900, 600}));
    auto* tally = new TWkdCfmView(s.waitBox, ini);
    tally->AddTo(&area)->show();
    tally->Tally().MoveRow(16, 1);
    // Cursor on row 4, column 3, which the second window must restore.
    tally->Grid().SetPlace({4, 3, 1, 1});
    tally->SubWindow()->close();  // the window goes and writes its keys

    auto* again = new TWkdCfmView(s.waitBox, ini);
    again->AddTo(&area)->show();
    QCOMPARE(again->Tally().RowOrderText(), std::string("15,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14"));
    QCOMPARE(again->Grid().GridModel()->CellText(1, 0), QString::fromUtf8("   ALL"));
    QCOMPARE(again->Grid().Row(), 4);
    QCOMPARE(again->Grid().Col(), 3);

    // A stored order of 15 items gives the order 0 to 15.
    WriteFile(dir / "SHORT.INI", SJ("[WkdCfmView]\r\n順序=15,0,1,2,3,4,5,6,7,8,9,10,11,12,13\r\n"));
    // The stored order has only 15 items, so it is refused just as the tally's own parsing refuses
    // it.
    auto* other = new TWkdCfmView(s.waitBox, QString::fromStdString(dir / "SHORT.INI"));
    other->AddTo(&area);
    QCOMPARE(other->Tally().RowOrderText(), std::string("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"));
  }

  void sizesAndDraggedRows() {
    TestStation s;
    TWkdCfmView tally(s.waitBox);
    tally.TakeFont(QFont(QStringLiteral("IPAGothic"), 11));
    const QFontMetrics metrics(tally.Grid().font());
    const int w = metrics.horizontalAdvance(QLatin1Char('W'));
    // Rows are the font height plus 2; column 0 fits six W's and each category column twelve, plus
    // 4 pixels each, matching the 6- and 12-character cells.
    QCOMPARE(tally.Grid().RowHeight(), metrics.height() + 2);
    QCOMPARE(tally.Grid().ColumnWidth(0), 6 * w + 4);
    QCOMPARE(tally.Grid().ColumnWidth(6), 12 * w + 4);
    // 17 rows are the header and the 16 band slots; 7 columns are the band column and six
    // categories.
    QCOMPARE(tally.Grid().RowCount(), 17);
    QCOMPARE(tally.Grid().ColCount(), 7);

    QVERIFY(ShowOnScreen(tally, {900, 500}));
    // Drag the band row of 7 MHz (row 3) down onto the row of 18 MHz (row 6).
    QHeaderView* rows = tally.Grid().verticalHeader();
    // Sections of the vertical header count from the first band row, so section 2 is grid row 3
    // and section 5 is row 6.
    const QPoint from(5, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2);
    // Dropping three quarters down the target section places the row after it: slot 2 leaves and
    // is inserted at order position 5, giving 0,1,3,4,5,2.
    const QPoint to(5, rows->sectionViewportPosition(5) + rows->sectionSize(5) * 3 / 4);
    Drag(rows->viewport(), from, to);
    QCOMPARE(tally.Tally().RowOrderText(), std::string("0,1,3,4,5,2,6,7,8,9,10,11,12,13,14,15"));
    QCOMPARE(tally.Grid().GridModel()->CellText(6, 0), QString::fromUtf8("    7M"));
  }
};

QTEST_MAIN(WkdCfmViewTest)
#include "WkdCfmViewTest.moc"
