// The print settings dialogs: which controls each run mode enables, the options they hand
// the runs, and the two card options kept in the settings file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "printing/ui/TCardPrintCfg.h"
#include "printing/ui/TLogPrintCfg.h"
#include "settings/ProfileFile.h"
#include "platform/QtText.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::FakePrompter;
using zurozi::testing::TempDir;

namespace {

// Runs `operate` once the modal dialog is up; Execute's answer.
template <typename Dialog>
bool ExecuteWith(Dialog& dialog, int records, int mode, std::function<void()> operate) {
  // Execute runs the dialog modally, so the queued lambda runs inside its loop. If `operate` left
  // the dialog open, rejecting it lets Execute return instead of waiting forever, and Execute then
  // answers false.
  QTimer::singleShot(0, &dialog, [&dialog, operate] {
    QTRY_VERIFY(dialog.isVisible());
    operate();
    if (dialog.isVisible()) dialog.reject();
  });
  // The bool tells whether the dialog was accepted. Shift+Return and OK give true, and Escape or
  // the reject above give false.
  return dialog.Execute(records, mode);
}

}  // namespace

class PrintCfgDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void cardDialogFollowsTheRunMode() {
    FakePrompter prompter;
    TCardPrintCfg dialog(prompter);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("印刷範囲"));
    struct Case {
      int mode;
      bool range, allPrint;
    };
    // Modes 0 to 2 enable both the range and the all-print group, mode 3 neither, and mode 4 only
    // the range. Focus lands on the first enabled of StartPos, AllPrint and PrintZero. The maximum
    // check is never visible in the card dialog.
    for (const Case c : {Case{0, true, true}, Case{1, true, true}, Case{2, true, true},
                         Case{3, false, false}, Case{4, true, false}}) {
      ExecuteWith(dialog, 20, c.mode, [&] {
        QCOMPARE(dialog.StartPos->isEnabled(), c.range);
        QCOMPARE(dialog.Label_EndPos->isEnabled(), c.range);
        QCOMPARE(dialog.AllPrint->isEnabled(), c.allPrint);
        QCOMPARE(dialog.DownOrder->isEnabled(), c.allPrint);
        QVERIFY(!dialog.Check_MaxItems->isVisible());
        QWidget* first = c.range ? static_cast<QWidget*>(dialog.StartPos)
                                 : c.allPrint ? static_cast<QWidget*>(dialog.AllPrint)
                                              : static_cast<QWidget*>(dialog.PrintZero);
        QCOMPARE(dialog.focusWidget(), first);
      });
    }
    // "NoQSLは印刷しない" only with "すべて印刷".
    QVERIFY(ExecuteWith(dialog, 20, 0, [&] {
      QVERIFY(!dialog.NotPrintNoQSL->isEnabled());
      dialog.AllPrint->setChecked(true);
      QVERIFY(dialog.NotPrintNoQSL->isEnabled());
      dialog.NotPrintNoQSL->setChecked(false);
      dialog.StartPos->setValue(3);
      QTest::keyClick(dialog.StartPos, Qt::Key_Return, Qt::ShiftModifier);
    }));
    // The end was never touched, so it keeps its default of the record count, 20.
    const printing::CardRunOptions o = dialog.Options();
    QCOMPARE(o.StartPos, 3);
    QCOMPARE(o.EndPos, 20);
    QVERIFY(o.AllPrint && !o.NotPrintNoQSL);
  }

  void cardOptionsKeptInTheSettingsFile() {
    TempDir dir;
    const std::string ini = dir / "JA1ZZZ.INI";
    {
      ProfileFile file(ini);
      file.WriteBool("Environment", "Downto", true);
      file.UpdateFile();
    }
    FakePrompter prompter;
    TCardPrintCfg dialog(prompter);
    dialog.SetIniPath(FromPath(ini));
    QVERIFY(!ExecuteWith(dialog, 5, 0, [&] {
      // The stored Downto=true loads as DownOrder checked, and the absent PrintZero key loads as
      // unchecked.
      QVERIFY(dialog.DownOrder->isChecked());
      QVERIFY(!dialog.PrintZero->isChecked());
      dialog.PrintZero->setChecked(true);
      dialog.DownOrder->setChecked(false);
      QTest::keyClick(dialog.StartPos, Qt::Key_Escape);  // written on hide, OK or not
    }));
    const ProfileFile file(ini);
    // Each read default is the opposite of the expected value, so a missing key would fail the
    // check. PrintZero defaults to false but must read true, and Downto defaults to true but must
    // read false.
    QVERIFY(file.ReadBool("Environment", "PrintZero", false));
    QVERIFY(!file.ReadBool("Environment", "Downto", true));
  }

  void logDialogFollowsTheRunMode() {
    FakePrompter prompter;
    TLogPrintCfg dialog(prompter);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("ログ印刷設定"));
    struct Case {
      int mode;
      bool range, maxItems;
    };
    // Modes 3 and 13 disable the range and put focus on Sort. The maximum check is enabled in
    // modes 1, 3, 12 and 13 but not in 0 or 10. The maximum spin box always starts at the record
    // count, 250.
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{3, false, true},
                         Case{10, true, false}, Case{12, true, true}, Case{13, false, true}}) {
      ExecuteWith(dialog, 250, c.mode, [&] {
        QCOMPARE(dialog.StartPos->isEnabled(), c.range);
        QCOMPARE(dialog.Check_MaxItems->isEnabled(), c.maxItems);
        QCOMPARE(dialog.SpinEdit_MaxItems->value(), 250);
        QCOMPARE(dialog.focusWidget(), c.range ? static_cast<QWidget*>(dialog.StartPos)
                                               : static_cast<QWidget*>(dialog.Sort));
      });
    }
    // Mode 11 opens with Dup and WithWkdCfm checked and OnlyRecive unchecked. The changes made
    // here are accepted with OK.
    QVERIFY(ExecuteWith(dialog, 250, 11, [&] {
      QVERIFY(dialog.Dup->isChecked() && dialog.WithWkdCfm->isChecked());
      QVERIFY(!dialog.OnlyRecive->isChecked());
      QCOMPARE(dialog.Sort->currentText(), QString::fromUtf8("日付・時間"));
      dialog.Check_MaxItems->setChecked(true);
      dialog.SpinEdit_MaxItems->setValue(30);
      dialog.Sort->setCurrentIndex(2);
      dialog.Dup->setChecked(false);
      dialog.OkBtn->click();
    }));
    // The accepted controls come back as a checked maximum of 30, sort index 2 and Dup off.
    printing::LogRunOptions o = dialog.Options();
    QVERIFY(o.CheckMaxItems);
    QCOMPARE(o.MaxItems, 30);
    QCOMPARE(o.Sort, 2);
    QVERIFY(!o.Dup);
    // A normal run has no maximum, even when the box stays checked.
    QVERIFY(ExecuteWith(dialog, 250, 10, [&] { dialog.OkBtn->click(); }));
    QVERIFY(!dialog.Options().CheckMaxItems);
  }
};

QTEST_MAIN(PrintCfgDlgTest)
#include "PrintCfgDlgTest.moc"
