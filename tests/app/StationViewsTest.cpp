// The log list and the Wkd/Cfm table as child windows, and the menu commands on them.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "app/StationViews.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/ui/TWkdCfmView.h"
#include "settings/ProfileFile.h"
#include "support/Fakes.h"
#include "support/ui/GuiActions.h"
#include "views/ColumnOrder.h"
#include "views/TLogView.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

std::unique_ptr<TLogItem> Qso(const std::string& number, const std::string& freq) {
  auto r = std::make_unique<TLogItem>();
  r->Call = "JA1ZZZ";
  r->JCCG = number;
  r->Freq = freq;
  r->EmType = "SSB";
  return r;
}

struct Station {
  NullProgress progress;
  FakePrompter prompter;
  FakeWaitBox waitBox;
  FakeSoundEvents sounds;
  TJccList list{"test", "/nonexistent/ZurozI.JCD", ListServices{progress, prompter, waitBox}};
  TLog log{progress, prompter};
  PlaceMarks marks{list, progress};
  ColumnOrder order;
  ProfileFile ini = ProfileFile::FromText("station.INI", "");
  QMdiArea area;
  StationViews views{&area, {log, order, list, marks, waitBox, prompter, sounds, &ini}};

  explicit Station(int records = 3) {
    for (const char* number : {"10", "1001", "100101"}) {
      auto item = std::make_shared<TJccItem>();
      item->SetNumber(number);
      list.Append(item);
    }
    for (int i = 0; i < records; ++i) log.Append(Qso("100101", i % 2 ? "7.1" : "14.2"));
    ShowOnScreen(area, {1000, 700});
  }
};

}  // namespace

class StationViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void flagItemsFollowTheActiveWindow() {
    Station s;
    QVERIFY(!s.views.RecordViewActive());
    TLogView& logView = s.views.ShowLogView();
    QVERIFY(s.views.LogViewActive());
    QVERIFY(s.views.RecordViewActive());
    QVERIFY(logView.Grid().Highlight());

    s.views.ShowTally();
    QVERIFY(!s.views.LogViewActive());
    QVERIFY(!s.views.RecordViewActive());  // the Edit menu's flag items are off
    QVERIFY(!logView.Grid().Highlight());
    QVERIFY(s.views.Tally()->Grid().Highlight());

    // A flag command with the table active changes nothing.
    logView.Grid().SetRow(1);
    s.views.ToggleFlag(0);
    QCOMPARE(s.log.Get(0)->QslFlags, std::uint16_t(0));
  }

  void cardReceivedGrowsTheOpenTable() {
    Station s;
    s.views.CountWkdCfm();
    TWkdCfmView* tally = s.views.Tally();
    const int ward = 4, ssb = 3, slot14 = 4;
    QCOMPARE(int(tally->Tally().Count(ward, ssb, true, slot14)), 0);
    const std::size_t waits = s.waitBox.texts.size();

    TLogView& logView = s.views.ShowLogView();
    QSignalSpy changed(&s.views, &StationViews::RecordChanged);
    logView.Grid().SetRow(1);
    s.views.ToggleFlag(0);  // card received
    QCOMPARE(s.log.Get(0)->QslFlags, std::uint16_t(QslReceived));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(tally->Tally().Count(ward, ssb, true, slot14)), 1);
    QCOMPARE(s.waitBox.texts.size(), waits);  // grown without a recount

    s.views.ToggleFlag(2);  // deleted
    QVERIFY(s.log.Get(0)->IsDeleted());
  }

  void researchAsksAndRebuildsTheTable() {
    Station s;
    s.views.CountWkdCfm();
    QCOMPARE(int(s.views.Tally()->Tally().Count(1, 0, false, 15)), 0);

    s.prompter.answers.push_back(Answer::Cancel);
    s.views.ResearchWkdCfm();
    QCOMPARE(int(s.views.Tally()->Tally().Count(1, 0, false, 15)), 0);
    QVERIFY(s.sounds.played.empty());

    s.views.ResearchWkdCfm();  // OK
    QCOMPARE(QString::fromStdString(s.prompter.ShownUtf8().back()), QString::fromUtf8("Wkd/Cfmの調査を実行"));
    WkdCfmTally fresh(s.waitBox);
    fresh.Recount(s.list);
    QCOMPARE(s.views.Tally()->Tally().TableText(), fresh.TableText());
    QCOMPARE(int(s.views.Tally()->Tally().Count(1, 0, false, 15)), 1);
    QVERIFY(!s.views.Tally()->parentWidget()->isMinimized());
    QCOMPARE(s.sounds.played, std::vector<int>{10});
  }

  void jumpsActOnTheLogList() {
    Station s(120);
    s.views.JumpToEnd();  // no log list: nothing happens
    TLogView& logView = s.views.ShowLogView();
    s.views.JumpToTop();
    QCOMPARE(logView.Grid().Row(), 1);
    s.prompter.inputs.push_back(std::string("99999"));
    s.views.JumpToNumber();
    QCOMPARE(logView.Grid().Row(), 121);
    s.prompter.inputs.push_back(std::string("x"));
    s.views.JumpToNumber();
    QCOMPARE(logView.Grid().Row(), 121);
  }

  void closedWindowsAreGoneAndKeepTheirPlace() {
    Station s(50);
    QSignalSpy current(&s.views, &StationViews::CurrentItemChanged);
    TLogView& logView = s.views.ShowLogView();
    logView.Grid().SetRow(7);
    QCOMPARE(current.last().at(0).value<TLogItem*>(), s.log.Get(6));
    s.area.activeSubWindow()->close();
    QTRY_VERIFY(s.views.LogView() == nullptr);
    QVERIFY(current.last().at(0).value<TLogItem*>() == nullptr);
    QCOMPARE(s.ini.ReadInteger("LogView", "Row", 0), 7);

    // Opened again, it comes back where it was.
    QCOMPARE(s.views.ShowLogView().Grid().Row(), 7);

    s.views.ShowTally();
    s.area.activeSubWindow()->close();
    QTRY_VERIFY(s.views.Tally() == nullptr);
    s.log.Get(0)->QslFlags = QslReceived;
    s.marks.MarkQso(*s.log.Get(0));  // no table to tell: nothing breaks
  }
};

QTEST_MAIN(StationViewsTest)
#include "StationViewsTest.moc"
