// The grid-locator calculator dialog: its values from and to the settings, the locator of
// what is typed, and its keys.
#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "entry/ui/CalcGrid.h"
#include "support/ui/ShellHarness.h"

using namespace zurozi;
using namespace zurozi::testing;

// Each private slot is one test case, run in order by QTEST_MAIN.
class CalcGridDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void LocatorOfTheTypedValues();
  void ShiftEnterStoresEscLeavesTheValues();
  void EnterMovesToTheNextControl();
};

// Maidenhead worked case: 139°45'E plus 180 is 319.75, giving field P (15) and square 9. 35°40'N
// plus 90 is 125.67, giving field M (12) and square 5. The remainders 1.75°×12 = 21 and 0.667°×24
// = 16 give subsquare VQ. The last two cases sit just inside the edges of the grid.
void CalcGridDlgTest::LocatorOfTheTypedValues() {
  GridLocatorInput values;
  ui::TCalcGridDlg dlg(values);
  dlg.show();
  struct Case {
    bool west, south;
    int dk, mk, sk, di, mi, si;
    const char* locator;
  } cases[] = {
      {false, false, 139, 45, 0, 35, 40, 0, "PM95VQ"},
      {false, false, 135, 0, 0, 35, 0, 0, "PM75MA"},
      {true, true, 0, 0, 1, 0, 0, 1, "II99XX"},
      {false, false, 179, 59, 59, 89, 59, 59, "RR99XX"},
  };
  for (const Case& c : cases) {
    (c.west ? dlg.West : dlg.East)->setChecked(true);
    (c.south ? dlg.South : dlg.North)->setChecked(true);
    dlg.Deg_K->setValue(c.dk);
    dlg.Min_K->setValue(c.mk);
    dlg.Sec_K->setValue(c.sk);
    dlg.Deg_I->setValue(c.di);
    dlg.Min_I->setValue(c.mi);
    dlg.Sec_I->setValue(c.si);
    QCOMPARE(dlg.CalcLocator(), std::string(c.locator));
  }
  // The spin ranges hold the values to the calculator's limits.
  dlg.Deg_K->setValue(200);
  dlg.Deg_I->setValue(95);
  QCOMPARE(dlg.Deg_K->value(), 179);
  QCOMPARE(dlg.Deg_I->value(), 89);
}

// The values are written back only when the dialog is accepted. Escape leaves Min_K at 0, while
// Shift+Return stores 45, 35 and North as S_N 0.
void CalcGridDlgTest::ShiftEnterStoresEscLeavesTheValues() {
  GridLocatorInput values;
  values.Deg_K = 139;
  values.S_N = 1;
  ui::TCalcGridDlg dlg(values);

  // The callback drives the dialog while exec() is running it.
  OnNextModal([&](QWidget*) {
    QCOMPARE(dlg.Deg_K->value(), 139);  // shown from the settings
    QVERIFY(dlg.South->isChecked());
    QVERIFY(dlg.Deg_K->hasFocus());
    dlg.Min_K->setValue(45);
    QTest::keyClick(dlg.Deg_K, Qt::Key_Escape);
  });
  // The same dialog is run a second time, so the test also shows it does not keep the edit from
  // the rejected run.
  QCOMPARE(dlg.exec(), int(QDialog::Rejected));
  QCOMPARE(values.Min_K, 0);

  OnNextModal([&](QWidget*) {
    dlg.Min_K->setValue(45);
    dlg.Deg_I->setValue(35);
    dlg.North->setChecked(true);
    QTest::keyClick(dlg.Min_K, Qt::Key_Return, Qt::ShiftModifier);
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QCOMPARE(values.Min_K, 45);
  QCOMPARE(values.Deg_I, 35);
  QCOMPARE(values.S_N, 0);
}

// A plain Return moves focus through the spin boxes (Deg_K, Min_K, Sec_K) rather than accepting
// the dialog.
void CalcGridDlgTest::EnterMovesToTheNextControl() {
  GridLocatorInput values;
  ui::TCalcGridDlg dlg(values);
  dlg.show();
  // The window must be active for focus and key clicks to reach the spin boxes.
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  dlg.Deg_K->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(dlg.Min_K->hasFocus());
  QVERIFY(dlg.isVisible());  // Enter does not close the dialog
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(dlg.Sec_K->hasFocus());
}

QTEST_MAIN(CalcGridDlgTest)
#include "CalcGridDlgTest.moc"
