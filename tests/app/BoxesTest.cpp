// The shared boxes: the progress box's twenty steps, the wait box's widening panel, and the
// About box's version line.
#include <QTest>

#include "app/GaugeDlg.h"
#include "app/LogAbout.h"
#include "app/MsgDlgs.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::ui;

class BoxesTest : public QObject {
  Q_OBJECT
 private slots:
  void GaugeMovesInTwentyStepsOfFive();
  void GaugeTakesAtMostOneStepPerCall();
  void GaugeWithARangeBelowTwentyStepsAtEveryCall();
  void WaitBoxWidensForALongText();
  void AboutBoxShowsTheVersion();
};

// A range of 0 to 1000 in twenty steps makes each step 50 units and 5 percent. Calling
// progress(step*50) crosses one threshold per call, so step 7 gives 350 and 35, and steps 21 to 25
// stay capped at 100.
void BoxesTest::GaugeMovesInTwentyStepsOfFive() {
  TGaugeBox box;
  box.start(SJ("ログデータの保存"), 0, 1000);
  QVERIFY(box.isVisible());
  QCOMPARE(box.windowTitle(), QStringLiteral("実行中..."));
  QCOMPARE(box.Caption(), QStringLiteral("ログデータの保存"));
  QCOMPARE(box.Position(), 0);
  for (int step = 1; step <= 25; ++step) {
    box.progress(step * 50);
    QCOMPARE(box.Position(), std::min(step * 5, 100));
  }
  box.hide();
  QVERIFY(!box.isVisible());
  box.start(SJ("again"), 0, 1000);  // a new start begins at 0
  QCOMPARE(box.Position(), 0);
}

// Even a value near the maximum moves the gauge by only one step per call. So 999 gives 5 rather
// than 95, and two more calls give 15.
void BoxesTest::GaugeTakesAtMostOneStepPerCall() {
  TGaugeBox box;
  box.start("x", 0, 1000);
  box.progress(999);
  QCOMPARE(box.Position(), 5);
  box.progress(999);
  box.progress(999);
  QCOMPARE(box.Position(), 15);  // catches up over later calls
  box.progress(0);               // not past the threshold: no step
  QCOMPARE(box.Position(), 15);
}

// A range of 10 divided into twenty steps gives a step size of 0. Every call above the minimum
// then moves one step, so 30 calls of 1 reach 20 steps and stop at the cap of 100.
void BoxesTest::GaugeWithARangeBelowTwentyStepsAtEveryCall() {
  TGaugeBox box;
  box.start("x", 0, 10);  // step size 0
  box.progress(0);
  QCOMPARE(box.Position(), 0);  // not above the minimum
  for (int i = 1; i <= 30; ++i) box.progress(1);
  QCOMPARE(box.Position(), 100);
}

// Showing again in the same box must widen the panel to at least the pixel width of the new text.
void BoxesTest::WaitBoxWidensForALongText() {
  TMsgDlg box;
  box.Show(QStringLiteral("地名ﾘｽﾄ"), QStringLiteral("短い"));
  const int width = box.PanelWidth();
  QVERIFY(box.isVisible());
  const QString longText(200, QChar(u'あ'));
  box.Show(QStringLiteral("地名ﾘｽﾄ"), longText);
  QVERIFY(box.PanelWidth() > width);
  QVERIFY(box.PanelWidth() >= box.fontMetrics().horizontalAdvance(longText));
  QCOMPARE(box.Text(), longText);
  // The lower-case show takes CP932 text, made here with SJ, and Text must still read back as the
  // same wording.
  box.show(SJ("しばらくお待ちください。"));  // the core's wait box
  QCOMPARE(box.Text(), QStringLiteral("しばらくお待ちください。"));
  box.hide();
  QVERIFY(!box.isVisible());
}

void BoxesTest::AboutBoxShowsTheVersion() {
  TAboutBox box;
  box.show();
  QCOMPARE(box.windowTitle(), QStringLiteral("ZUROZIのﾊﾞｰｼﾞｮﾝ情報"));
  QCOMPARE(box.VersionText(), QStringLiteral("Version 1.3.001"));
}

QTEST_MAIN(BoxesTest)
#include "BoxesTest.moc"
