// The memo view and the rig/antenna table in the running program: the memo follows the
// current record of the log list, the flag commands and the records the entry form stores,
// and is recreated at start when it was open; "無線機・ｱﾝﾃﾅ..." shows the table once and its list editor is the shared one.
#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/EntryCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MemoViewCommands.h"
#include "app/RigAntCommands.h"
#include "app/StationViews.h"
#include "common/NullInteraction.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/MemoPage.h"
#include "logstore/TLog.h"
#include "settings/ProfileFile.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"
#include "views/ui/TListViewDlg.h"
#include "views/ui/TLogView.h"
#include "views/ui/TMemoViewDlg.h"
#include "views/ui/TRigAntDlg.h"
#include "widgets/DrawGrid.h"
#include "widgets/DrawGridModel.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// A log of three QSOs with memos.
void WriteMemoLog(ShellHarness& h) {
  NullProgress progress;
  TLog log(progress, h.prompter);
  for (const char* memo : {"first memo", "second\r\nline", "third"}) {
    auto r = std::make_unique<TLogItem>();
    r->Call = "JA1AAA";
    r->Date = "2024-05-01";
    r->StaTime = "10:00";
    r->JstUtc = "J";
    r->Freq = "7.05";
    r->EmType = "CW";
    r->Memo = memo;
    log.Append(std::move(r));
  }
  log.SetLogPath(h.Path("JA1ZZZ.RVK"));
  QVERIFY(log.Save(false));
}

void Run(TZurozIin& w, const char* item) { w.Menu().Item(QString::fromLatin1(item))->trigger(); }

QString MemoText(TZurozIin& w) {
  TMemoViewDlg* memo = w.Views().MemoView().MemoView();
  return memo ? memo->Memo1->toPlainText() : QStringLiteral("(none)");
}

}  // namespace

class MemoRigAntCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void memoFollowsTheLogListAndTheFlagCommands() {
    ShellHarness h;
    WriteMemoLog(h);
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    DrawGrid& grid = w->Views().LogView()->Grid();
    grid.SetRow(2);
    Run(*w, "MenuMemoView");
    TMemoViewDlg* memo = w->Views().MemoView().MemoView();
    QVERIFY(memo);
    QCOMPARE(memo->windowTitle(), QString::fromUtf8("交信メモ"));
    QCOMPARE(MemoText(*w), QStringLiteral("second\nline"));  // the current record at once
    // The flag commands work on a record view, not on the memo view.
    w->Menu().UpdateEnabling(w->Menu().Menu(QStringLiteral("Edit")));
    for (const char* item : {"QSLReciveOnOff", "QSLSendOnOFF", "DataDelete"})
      QVERIFY2(!w->Menu().Item(QString::fromLatin1(item))->isEnabled(), item);

    grid.SetRow(1);
    QCOMPARE(MemoText(*w), QStringLiteral("first memo"));
    QCOMPARE(memo->ShownRecNo(), 1);
    grid.SetRow(4);  // the new-entry row: no record
    QVERIFY(MemoText(*w).isEmpty());
    QCOMPARE(memo->ShownRecNo(), 0);

    w->ShowChild(ChildWindow::LogView);
    grid.SetRow(3);
    QCOMPARE(MemoText(*w), QStringLiteral("third"));
    Run(*w, "DataDelete");  // the deleted record's memo is not shown
    QVERIFY(w->Log()->Get(2)->IsDeleted());
    QVERIFY(MemoText(*w).isEmpty());
    Run(*w, "DataDelete");
    QCOMPARE(MemoText(*w), QStringLiteral("third"));

    memo->SubWindow()->close();
    QTRY_VERIFY(!w->Child(ChildWindow::MemoView));
    grid.SetRow(1);  // nothing to follow, nothing breaks
    w->SetOwnCall("");
  }

  void aMemoChangedInTheEntryFormIsShownAfterItsRegistration() {
    ShellHarness h;
    WriteMemoLog(h);
    auto w = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*w));
    w->Views().LogView()->Grid().SetRow(1);
    Run(*w, "MenuMemoView");
    QCOMPARE(MemoText(*w), QStringLiteral("first memo"));

    w->Views().Entry().OpenRecord(w->Log()->Get(0));
    TDataInputDlg* form = w->Views().Entry().Form();
    QVERIFY(form);
    form->MemoSheet().Memo()->setPlainText(QString::fromUtf8("交換した\n次回は50MHz"));
    form->Register();
    QCOMPARE(w->Log()->Get(0)->Memo, SJ("交換した\r\n次回は50MHz"));
    QCOMPARE(MemoText(*w), QString::fromUtf8("交換した\n次回は50MHz"));
    w->SetOwnCall("");
  }

  void anOpenMemoViewIsRecreatedAtStart() {
    ShellHarness h;
    WriteMemoLog(h);
    {
      auto w = h.MakeWindow("JA1ZZZ");
      QVERIFY(h.Start(*w));
      Run(*w, "MenuMemoView");
      h.prompter.answers = {Answer::Yes};
      QVERIFY(w->close());
    }
    QCOMPARE(ProfileFile(h.Path("JA1ZZZ.INI")).ReadString(SJ("メモ表示"), "Create", ""),
             std::string("1"));
    auto again = h.MakeWindow("JA1ZZZ");
    QVERIFY(h.Start(*again));
    QVERIFY(again->Views().MemoView().MemoView());
    again->SetOwnCall("");
  }

  void rigTableIsShownOnceAndPicksWithTheListEditor() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 2);
    QVERIFY(w);
    w->Settings().MyRig.Items = {"IC-705", "FT-817"};
    Run(*w, "OptionRigAnt");
    TRigAntDlg* table = w->Views().RigAnt().RigAnt();
    QVERIFY(table);
    QCOMPARE(w->MdiArea()->activeSubWindow()->widget(), table);
    QVERIFY(table->Grid().Highlight());  // the current cell is lit in the active window only
    const int windows = int(w->MdiArea()->subWindowList().size());
    w->ShowChild(ChildWindow::LogView);
    QVERIFY(!table->Grid().Highlight());
    Run(*w, "OptionRigAnt");  // shown again, not made again
    QCOMPARE(w->Views().RigAnt().RigAnt(), table);
    QCOMPARE(int(w->MdiArea()->subWindowList().size()), windows);
    QCOMPARE(w->MdiArea()->activeSubWindow()->widget(), table);

    // Shift+Down on the portable rig of 7 MHz: the list editor lists the own rigs.
    table->Grid().SetRow(3);
    table->Grid().SetCol(3);
    OnNextModal([](QWidget* modal) {
      auto* editor = qobject_cast<TListViewDlg*>(modal);
      QVERIFY(editor);
      QCOMPARE(editor->windowTitle(), QString::fromUtf8("    7M無線機（移動）"));
      QCOMPARE(editor->ListBox1->count(), 2);
      editor->ListBox1->setCurrentRow(1);
      editor->OKBtn->click();
    });
    QTest::keyClick(&table->Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w->Settings().OutRig.Items[2], std::string("FT-817"));
    QCOMPARE(table->Grid().GridModel()->CellText(3, 3), QStringLiteral("FT-817"));

    table->parentWidget()->close();
    QTRY_VERIFY(!w->Views().RigAnt().RigAnt());
    w->SetOwnCall("");
  }
};

QTEST_MAIN(MemoRigAntCommandsTest)
#include "MemoRigAntCommandsTest.moc"
