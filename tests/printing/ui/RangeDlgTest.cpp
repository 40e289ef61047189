// The range dialog: its bounds from the log's size and the dialog keys it shares with the
// other small dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "printing/ui/TRangeDlg.h"
#include "support/Fakes.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::FakePrompter;

namespace {

// Runs `operate` once the modal dialog is up, then Execute's answer.
bool ExecuteWith(TRangeDlg& dialog, int records, std::function<void()> operate) {
  QTimer::singleShot(0, &dialog, [&dialog, operate] {
    QTRY_VERIFY(dialog.isVisible());
    operate();
    if (dialog.isVisible()) dialog.reject();  // a step that did not close it: fail safe
  });
  return dialog.Execute(records, 10064);
}

}  // namespace

class RangeDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void boundsFollowTheLog() {
    FakePrompter prompter;
    TRangeDlg dialog(prompter);
    QVERIFY(ExecuteWith(dialog, 250, [&] {
      QCOMPARE(dialog.StartPos->maximum(), 250);
      QCOMPARE(dialog.EndPos->maximum(), 250);
      QCOMPARE(dialog.SpinEdit_MaxItems->maximum(), 250);
      QCOMPARE(dialog.EndPos->value(), 250);
      QCOMPARE(dialog.SpinEdit_MaxItems->value(), 250);
      QCOMPARE(dialog.StartPos->value(), 1);
      QCOMPARE(dialog.focusWidget(), dialog.StartPos);
      dialog.StartPos->setValue(40);
      dialog.OkBtn->click();
    }));
    QCOMPARE(dialog.StartPos->value(), 40);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("出力範囲"));

    // The start keeps its value within the new bounds.
    ExecuteWith(dialog, 100, [&] { QCOMPARE(dialog.StartPos->value(), 40); });
    ExecuteWith(dialog, 30, [&] {
      QCOMPARE(dialog.StartPos->value(), 30);
      QCOMPARE(dialog.EndPos->value(), 30);
    });
    // An empty log offers nothing to choose.
    ExecuteWith(dialog, 0, [&] {
      QCOMPARE(dialog.StartPos->value(), 0);
      QCOMPARE(dialog.EndPos->value(), 0);
    });
  }

  void enterMovesShiftEnterConfirmsEscCancels() {
    FakePrompter prompter;
    TRangeDlg dialog(prompter);
    QVERIFY(ExecuteWith(dialog, 50, [&] {
      QTest::keyClick(dialog.StartPos, Qt::Key_Return);
      QCOMPARE(dialog.focusWidget(), dialog.EndPos);
      QTest::keyClick(dialog.EndPos, Qt::Key_Enter, Qt::KeypadModifier);
      QCOMPARE(dialog.focusWidget(), dialog.Check_MaxItems);
      // The maximum is disabled, so Enter skips it and its label.
      QTest::keyClick(dialog.Check_MaxItems, Qt::Key_Return);
      QCOMPARE(dialog.focusWidget(), dialog.OkBtn);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    }));
    QVERIFY(!ExecuteWith(dialog, 50, [&] { QTest::keyClick(dialog.EndPos, Qt::Key_Escape); }));
    // Shift+Enter from a number confirms too, with the number typed.
    QVERIFY(ExecuteWith(dialog, 50, [&] {
      dialog.EndPos->selectAll();
      QTest::keyClicks(dialog.EndPos, "20");
      QTest::keyClick(dialog.EndPos, Qt::Key_Return, Qt::ShiftModifier);
    }));
    QCOMPARE(dialog.EndPos->value(), 20);
  }

  // A start after the end is refused with a message; the dialog stays open at the start.
  void startAfterTheEndIsRefused() {
    FakePrompter prompter;
    TRangeDlg dialog(prompter);
    QVERIFY(ExecuteWith(dialog, 100, [&] {
      dialog.StartPos->setValue(100);
      dialog.EndPos->setValue(50);
      QTest::keyClick(dialog.EndPos, Qt::Key_Return, Qt::ShiftModifier);
      QVERIFY(dialog.isVisible());
      QCOMPARE(prompter.ShownUtf8().size(), std::size_t(1));
      QVERIFY(QString::fromStdString(prompter.ShownUtf8()[0]).startsWith(
          QString::fromUtf8("開始番号が終了番号より後")));
      QCOMPARE(dialog.focusWidget(), dialog.StartPos);
      // Equal numbers are one record: accepted.
      dialog.StartPos->setValue(50);
      dialog.OkBtn->click();
    }));
    QCOMPARE(prompter.shown.size(), std::size_t(1));
    QCOMPARE(dialog.StartPos->value(), 50);
  }

  void maximumCheckLabelsAndHelp() {
    FakePrompter prompter;
    TRangeDlg dialog(prompter);
    QSignalSpy help(&dialog, &TRangeDlg::HelpRequested);
    ExecuteWith(dialog, 50, [&] {
      QVERIFY(!dialog.SpinEdit_MaxItems->isEnabled());
      QVERIFY(!dialog.Label_MaxItems->isEnabled());
      dialog.Check_MaxItems->setChecked(true);
      QVERIFY(dialog.SpinEdit_MaxItems->isEnabled());
      QVERIFY(dialog.Label_MaxItems->isEnabled());
      QTest::mouseClick(dialog.Label_MaxItems, Qt::LeftButton);
      QCOMPARE(dialog.focusWidget(), dialog.SpinEdit_MaxItems);
      QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
      QCOMPARE(help.count(), 1);
      QCOMPARE(help.at(0).at(0).toInt(), 10064);
      QCOMPARE(dialog.focusWidget(), dialog.StartPos);
    });
  }
};

QTEST_MAIN(RangeDlgTest)
#include "RangeDlgTest.moc"
