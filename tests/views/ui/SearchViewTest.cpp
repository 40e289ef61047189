// The search result window on its own: its rows over the results, the row made current,
// and notice 1026 emptying the results before the grid paints a record the log has freed.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include "logstore/TLog.h"
#include "support/Fakes.h"
#include "support/ui/GuiActions.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/ui/TSearchView.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::FakePrompter;
using zurozi::testing::ShowOnScreen;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

std::unique_ptr<TLogItem> Record(const std::string& call) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = "2024-01-05";
  r->StaTime = "09:30";
  return r;
}

struct TestStation {
  NullProgress progress;
  FakePrompter prompter;
  TLog log{progress, prompter};
  ColumnOrder order;
  TestStation() {
    for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD"}) log.Append(Record(call));
  }
};

void Notify(QWidget& view, int notice) {
  QEvent event(static_cast<QEvent::Type>(notice));
  QCoreApplication::sendEvent(&view, &event);
}

}  // namespace

class SearchViewTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsAreTheRowsAndTheirRowIsChosen() {
    TestStation s;
    TSearchView view(s.log, s.order);
    QCOMPARE(view.windowTitle(), U("検索結果"));
    QCOMPARE(view.Grid().RowCount(), 2);
    QSignalSpy current(&view, &TSearchView::CurrentRecordChanged);

    view.ShowResults({s.log.Get(1), s.log.Get(3)}, SJ("結果"), TSearchView::CurrentRow::LastResult);
    QCOMPARE(view.windowTitle(), U("結果"));
    QCOMPARE(view.Grid().RowCount(), 4);
    QCOMPARE(view.Grid().Row(), 2);
    QCOMPARE(view.CurrentRecord(), s.log.Get(3));
    QCOMPARE(current.last().at(0).value<TLogItem*>(), s.log.Get(3));
    QCOMPARE(view.Model().CellText(1, 0), U("       2"));  // the record's own number
    QCOMPARE(view.Model().CellText(2, 7), U("JA1DDD"));

    view.ShowResults({s.log.Get(0)}, SJ("結果"), TSearchView::CurrentRow::NewEntry);
    QCOMPARE(view.Grid().Row(), 2);
    QVERIFY(view.CurrentRecord() == nullptr);
  }

  void rowsChangedEmptiesTheResultsBeforeAnyPaint() {
    TestStation s;
    TSearchView view(s.log, s.order);
    QVERIFY(ShowOnScreen(view, QSize(700, 300)));
    view.ShowResults({s.log.Get(0), s.log.Get(2)}, SJ("結果"), TSearchView::CurrentRow::LastResult);
    QTest::qWait(20);

    // The log lets its records go (as a sort does with deleted ones), then tells the views.
    s.log.TakeAll();  // the records are freed here
    Notify(view, 1026);
    QVERIFY(view.Results().empty());
    QCOMPARE(view.windowTitle(), U("検索結果"));
    QCOMPARE(view.Grid().RowCount(), 2);
    QCOMPARE(view.Grid().Row(), 1);
    view.Grid().viewport()->repaint();
    QCOMPARE(view.Model().CellText(1, 0), U("新規追加"));
  }
};

QTEST_MAIN(SearchViewTest)
#include "SearchViewTest.moc"
