// The log list: its rows, cell texts and column layout, jumps, flags, opening records and
// the operator's column moves.
#include <QApplication>
#include <QFontMetrics>
#include <QWheelEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "logstore/TLog.h"
#include "settings/ProfileFile.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/ui/GuiActions.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/LogColumns.h"
#include "views/ui/TLogView.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::Drag;
using zurozi::testing::FakePrompter;
using zurozi::testing::ShowOnScreen;
using zurozi::testing::TempDir;

namespace {

// Turns a UTF-8 literal into a Qt string, to compare with the model's cell texts.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Only the call and the flags differ between records; the other fields are fixed for the cell
// checks.
std::unique_ptr<TLogItem> Record(const std::string& call, std::uint16_t flags = 0) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = "2024-01-05";
  r->StaTime = "09:30";
  r->Freq = "7.05";
  r->EmType = "CW";
  r->JCCG = "100110";
  r->HisName = SJ("山田");
  r->QslFlags = flags;
  return r;
}

// Members are built in declared order, so progress and prompter exist before the log that takes
// them.
struct TestStation {
  NullProgress progress;
  FakePrompter prompter;
  TLog log{progress, prompter};
  ColumnOrder order;
  explicit TestStation(int records = 0) {
    // The calls are JA1A0, JA1A1, ..., so record i sits on grid row i + 1, under the title row.
    for (int i = 0; i < records; ++i) log.Append(Record("JA1A" + std::to_string(i)));
  }
};

}  // namespace

// Each slot builds its own station and view, so no state carries over between slots; each _data
// slot feeds rows to the slot of the same name.
class LogViewTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyLogShowsTitleAndNewEntryRows() {
    TestStation s;
    TLogView view(s.log, s.order);
    // The rows are the title row, one row per record and the new-entry row, so an empty log gives
    // 2 rows, with the cursor on the new-entry row.
    QCOMPARE(view.Grid().RowCount(), 2);
    QCOMPARE(view.Grid().Row(), 1);
    QCOMPARE(view.Model().CellText(0, 0), U("No."));
    QCOMPARE(view.Model().CellText(1, 0), U("新規追加"));
    QCOMPARE(view.Model().CellText(1, 4), QString());
    QVERIFY(view.CurrentRecord() == nullptr);

    // Opening the new-entry row asks for a new QSO.
    QSignalSpy opened(&view, &TLogView::OpenRecord);
    QTest::keyClick(&view.Grid(), Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QVERIFY(opened.at(0).at(0).value<TLogItem*>() == nullptr);
  }

  void recordRowsFollowTheLog() {
    TestStation s(3);
    TLogView view(s.log, s.order);
    // With 3 records, row 0 is the titles, rows 1 to 3 are the records and row 4 is the new-entry
    // row.
    QCOMPARE(view.Grid().RowCount(), 5);
    QCOMPARE(view.Grid().Row(), 4);  // the new-entry row
    // Row 2 is the log's second record, its number right-aligned in eight places.
    QCOMPARE(view.Model().CellText(2, 0), U("       2"));
    QCOMPARE(view.Model().CellText(2, 7), U("JA1A1"));
    QCOMPARE(view.Model().CellText(2, 12), U("山田"));

    s.log.Append(Record("JA2B"));
    // The view learns of the appended record only when told; afterwards there are 6 rows and the
    // cursor is on the new new-entry row, 5.
    view.RecordsRebuilt();
    QCOMPARE(view.Grid().RowCount(), 6);
    QCOMPARE(view.Grid().Row(), 5);
    QCOMPARE(view.Model().CellText(4, 7), U("JA2B"));
  }

  void deletedRecordShowsOnlyItsMarkAndDoesNotOpen() {
    TestStation s(1);
    s.log.Append(Record("JA9DEL", QslDeleted | QslReceived));
    // Whatever logical column stands first, the mark is in display column 0.
    s.order.Move(7, 0);
    TLogView view(s.log, s.order);
    // Move(7, 0) puts the call in display column 0, as row 1 shows; the deleted row puts its mark
    // there instead.
    QCOMPARE(view.Model().CellText(2, 0), U("削　　除"));
    for (int column = 1; column < ColumnOrder::kCount; ++column)
      QCOMPARE(view.Model().CellText(2, column), QString());
    QCOMPARE(view.Model().CellText(1, 0), U("JA1A0"));

    QSignalSpy opened(&view, &TLogView::OpenRecord);
    // Return on the deleted row emits nothing, while Enter on a live row opens it.
    view.Grid().SetRow(2);
    QTest::keyClick(&view.Grid(), Qt::Key_Return);
    QCOMPARE(opened.count(), 0);
    view.Grid().SetRow(1);
    QTest::keyClick(&view.Grid(), Qt::Key_Enter);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).value<TLogItem*>(), s.log.Get(0));
  }

  // Answers that are not a whole number, or that overflow, leave the cursor at the row 30 the test
  // sets; zero and negatives go to row 1, and numbers past 120 records go to the new-entry row,
  // 121.
  void jumpToNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("zero goes to the first row") << "0" << 1;
    QTest::newRow("negative goes to the first row") << "-7" << 1;
    QTest::newRow("a record") << "57" << 57;
    QTest::newRow("blanks around") << " 12 " << 12;
    QTest::newRow("beyond the log goes to the new-entry row") << "99999" << 121;
    QTest::newRow("too large for any number") << "99999999999999999999" << 30;
    QTest::newRow("not a number") << "abc" << 30;
    QTest::newRow("number with text") << "12a" << 30;
    QTest::newRow("empty") << "" << 30;
  }

  void jumpToNumber() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    TestStation s(120);
    TLogView view(s.log, s.order);
    view.Grid().SetRow(30);
    s.prompter.inputs.push_back(typed.toStdString());
    view.JumpToNumber(s.prompter);
    QCOMPARE(view.Grid().Row(), row);
    // The prompt text is CP932, so it is converted before being compared with the literal.
    QCOMPARE(QString::fromStdString(text::Cp932ToUtf8(s.prompter.shown.at(0).text)),
             U("ジャンプ先番号|"));
  }

  void cancelledJumpAndTopAndEnd() {
    TestStation s(120);
    TLogView view(s.log, s.order);
    view.Grid().SetRow(30);
    view.JumpToNumber(s.prompter);  // no answer queued: the operator cancels
    QCOMPARE(view.Grid().Row(), 30);
    view.JumpToTop();
    QCOMPARE(view.Grid().Row(), 1);
    view.JumpToEnd();
    QCOMPARE(view.Grid().Row(), 121);
  }

  void toggleFlagMarksTheLogAndThePlaces() {
    TestStation s(2);
    TLogView view(s.log, s.order);
    s.log.SetModified(false);
    std::vector<std::string> marked;
    view.SetMarkQso([&](const TLogItem& r) { marked.push_back(r.Call); });

    QVERIFY(!view.ToggleFlag(QslReceived));  // the new-entry row has no record
    QVERIFY(marked.empty());
    QVERIFY(!s.log.Modified());

    view.Grid().SetRow(2);
    // Row 2 is record index 1, JA1A1: its received bit turns on, the log is marked modified, the
    // hook gets that record, and column 3 shows the mark.
    QVERIFY(view.ToggleFlag(QslReceived));
    QCOMPARE(s.log.Get(1)->QslFlags, std::uint16_t(QslReceived));
    QVERIFY(s.log.Modified());
    QCOMPARE(marked, std::vector<std::string>{"JA1A1"});
    QCOMPARE(view.Model().CellText(2, 3), U("*"));
  }

  void selectingACellMakesItsRecordCurrent() {
    TestStation s(3);
    TLogView view(s.log, s.order);
    QSignalSpy current(&view, &TLogView::CurrentRecordChanged);
    view.Grid().SetRow(2);
    // Setting a row emits that row's record; the new-entry row emits null.
    QCOMPARE(current.last().at(0).value<TLogItem*>(), s.log.Get(1));
    view.JumpToEnd();
    QVERIFY(current.last().at(0).value<TLogItem*>() == nullptr);
    view.Grid().SetRow(3);
    // Activation turns the highlight on and keeps row 3's record current; deactivation turns the
    // highlight off.
    view.SetActive(true);
    QVERIFY(view.Grid().Highlight());
    QCOMPARE(current.last().at(0).value<TLogItem*>(), s.log.Get(2));
    view.SetActive(false);
    QVERIFY(!view.Grid().Highlight());
  }

  void columnsAreSizedFromTheirTemplates() {
    TestStation s(1);
    TLogView view(s.log, s.order);
    // Sizes are measured with the grid's own font after TakeFont, since the requested family may
    // not be installed.
    QFont font(QStringLiteral("IPAGothic"), 12);
    view.TakeFont(font);
    const QFontMetrics metrics(view.Grid().font());
    // Each size is its template's measure plus 3: the row height is the font height plus 3, column
    // 0 is eight digits, column 4 a date pattern, and column 26 is 125 kanji.
    QCOMPARE(view.Grid().RowHeight(), metrics.height() + 3);
    QCOMPARE(view.Grid().ColumnWidth(0), metrics.horizontalAdvance(U("00000000")) + 3);
    QCOMPARE(view.Grid().ColumnWidth(4), metrics.horizontalAdvance(U("0000-00-00")) + 3);
    QCOMPARE(view.Grid().ColumnWidth(26), metrics.horizontalAdvance(U("漢")) * 125 + 3);
    // The widths follow the logical column wherever it is shown.
    s.order.Move(26, 1);
    view.RecordsRepainted();
    QCOMPARE(view.Grid().ColumnWidth(1), metrics.horizontalAdvance(U("漢")) * 125 + 3);
    QCOMPARE(view.Model().CellText(0, 1), U("備　　考"));
  }

  void draggingAColumnMovesTheSharedOrder() {
    TestStation s(2);
    TLogView view(s.log, s.order);
    QVERIFY(ShowOnScreen(view, {900, 300}));
    QSignalSpy changed(&view, &TLogView::ColumnOrderChanged);

    // Drag the title of display column 4 ("日付") onto the right half of display column 7.
    QHeaderView* titles = view.Grid().horizontalHeader();
    const int y = titles->height() / 2;
    // Sections are zero-based, so display column 4 is section 3; the drop point is three quarters
    // of the way across section 6, the right half of display column 7.
    const QPoint from(titles->sectionViewportPosition(3) + titles->sectionSize(3) / 2, y);
    const QPoint to(titles->sectionViewportPosition(6) + titles->sectionSize(6) * 3 / 4, y);
    Drag(titles->viewport(), from, to);

    QCOMPARE(changed.count(), 1);
    // A drop on the right half puts the column after its target: 4 lands at place 7, and 5 to 7
    // each move one place left, so place 4 now holds 5.
    QCOMPARE(s.order.At(7), 4);
    QCOMPARE(s.order.At(4), 5);
    QCOMPARE(view.Model().CellText(0, 7), U("日付"));
    // The header stays in model order: the grid shows the model as it stands.
    QCOMPARE(titles->visualIndex(3), 3);

    // The order survives in the settings file, and a new view over it shows the same columns.
    ProfileFile ini = ProfileFile::FromText("station.INI", "");
    s.order.Write(ini);
    ColumnOrder restored;
    restored.Read(ini);
    TLogView next(s.log, restored);
    for (int column = 0; column < ColumnOrder::kCount; ++column)
      QCOMPARE(next.Model().CellText(0, column), view.Model().CellText(0, column));
  }

  void rightButtonSelectsTheCellAndAsksForThePopup() {
    TestStation s(5);
    TLogView view(s.log, s.order);
    QVERIFY(ShowOnScreen(view, {900, 300}));
    QSignalSpy popup(&view, &TLogView::PopupRequested);
    DrawGrid& grid = view.Grid();
    // The grid's Row and Col count the title row and the fixed column, so model index (2, 3) is
    // grid row 3, column 4.
    const QRect cell = grid.visualRect(grid.model()->index(2, 3));  // row 3, column 4
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, cell.center());
    QCOMPARE(popup.count(), 1);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 4);
    // In the fixed column the row changes and the column stays.
    QHeaderView* fixed = grid.verticalHeader();
    QTest::mousePress(fixed->viewport(), Qt::RightButton, {},
                      QPoint(5, fixed->sectionViewportPosition(0) + 3));
    QCOMPARE(popup.count(), 2);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 4);
    // A point 3 pixels into section 0 hits row 1, and a left press in section 4 goes to row 5.
    QTest::mousePress(fixed->viewport(), Qt::LeftButton, {},
                      QPoint(5, fixed->sectionViewportPosition(4) + 3));
    QCOMPARE(grid.Row(), 5);
  }

  void gridPlaceSurvivesInTheSettings() {
    // With 500 records, the list is long enough to reach a top row of 190.
    TestStation s(500);
    TempDir dir;
    const QString ini = QString::fromStdString(dir / "JA1ZZZ.INI");
    QMdiArea area;
    QVERIFY(ShowOnScreen(area, {900, 600}));
    auto* view = new TLogView(s.log, s.order, ini);
    view->AddTo(&area)->resize(600, 300);
    view->SubWindow()->show();
    // The fields are given as row, column, top row and left column, the order in which the checks
    // below read them back.
    view->Grid().SetPlace({200, 5, 190, 3});
    view->SubWindow()->close();  // the window goes and writes its keys
    QCOMPARE(ProfileFile(dir / "JA1ZZZ.INI").ReadInteger("LogView", "TopRow", 0), 190);

    // Opened again, the grid is where it was.
    auto* again = new TLogView(s.log, s.order, ini);
    again->AddTo(&area)->show();
    // The top row is polled because it is compared only after events have run.
    QTRY_COMPARE(again->Grid().Place().TopRow, 190);
    const GridCursor place = again->Grid().Place();
    QCOMPARE(place.Row, 200);
    QCOMPARE(place.Col, 5);
    QCOMPARE(place.LeftCol, 3);

    // Values the grid refuses leave what is there.
    again->Grid().SetPlace({0, 99, 100000, -1});
    QVERIFY(again->Grid().Place() == place);
    // A settings file without the keys keeps the new-entry row of a fresh view.
    auto* fresh = new TLogView(s.log, s.order, QString::fromStdString(dir / "OTHER.INI"));
    fresh->AddTo(&area)->show();
    // With 500 records, the new-entry row is 501.
    QCOMPARE(fresh->Grid().Row(), 501);
  }

  // Notice 1026 after a sort (same count), an import (more rows, a few or many) or a
  // removal: the new-entry row is current and on screen, although the list was at its top.
  void rebuiltListShowsItsLastRow_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("sorted") << 500 << 500;
    QTest::newRow("two imported") << 500 << 502;
    QTest::newRow("many imported") << 500 << 2000;
    QTest::newRow("into an empty log") << 0 << 300;
    QTest::newRow("fewer rows") << 500 << 100;
  }
  void rebuiltListShowsItsLastRow() {
    QFETCH(int, before);
    QFETCH(int, after);
    TestStation s(before);
    TLogView view(s.log, s.order);
    QVERIFY(ShowOnScreen(view, {600, 300}));
    view.JumpToTop();
    QCOMPARE(view.Grid().TopRow(), 1);
    // The log is cleared and refilled without telling the view; only the event sent below can
    // bring it up to date.
    s.log.Clear();
    for (int i = 0; i < after; ++i) s.log.Append(Record("JA1B" + std::to_string(i)));
    // The event is sent with sendEvent, so the view handles it synchronously, before the checks
    // run.
    QEvent rowsChanged(static_cast<QEvent::Type>(1026));
    QCoreApplication::sendEvent(&view, &rowsChanged);

    DrawGrid& grid = view.Grid();
    QCOMPARE(grid.Row(), after + 1);  // the new-entry row
    // On screen means TopRow <= Row < TopRow + VisibleRowCount; with 2000 imported records the
    // list must scroll to row 2001.
    QVERIFY2(grid.TopRow() <= grid.Row() && grid.Row() < grid.TopRow() + grid.VisibleRowCount(),
             qPrintable(QStringLiteral("top %1, %2 rows on screen").arg(grid.TopRow())
                            .arg(grid.VisibleRowCount())));
    // Scrolling then keeps the cursor where it is, as it is on screen.
    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The short wait lets queued scroll handling run before the cursor is checked.
    QTest::qWait(20);
    QCOMPARE(grid.Row(), after + 1);
  }

  void scrollingKeepsTheCurrentRowOnScreen() {
    TestStation s(500);
    TLogView view(s.log, s.order);
    QVERIFY(ShowOnScreen(view, {600, 300}));
    view.JumpToTop();
    QScrollBar* bar = view.Grid().verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Two page steps down from the top move the cursor onto the new top row.
    QTRY_COMPARE(view.Grid().Row(), view.Grid().TopRow());
    view.JumpToEnd();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    // Scrolled back to the top, the cursor from the end stops on the last visible row; its number
    // equals VisibleRowCount because the top row is 1.
    QTRY_COMPARE(view.Grid().Row(), view.Grid().VisibleRowCount());
    // The mouse wheel scrolls as the scroll bar does.
    const QPoint at = view.Grid().viewport()->rect().center();
    // An angle delta of -600 is five notches of 120 each, scrolling down.
    QWheelEvent wheel(at, view.Grid().viewport()->mapToGlobal(at), {}, QPoint(0, -120 * 5),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.Grid().viewport(), &wheel);
    QVERIFY(view.Grid().TopRow() > 1);
    QTRY_COMPARE(view.Grid().Row(), view.Grid().TopRow());
  }
};

QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
