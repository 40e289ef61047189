// The layout designers in the running program: at most one of each, shown again by their
// menu entries, and the main menu's print offset only while the card designer is active.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPrinter>
#include <QTest>

#include "app/FileDialogs.h"
#include "app/LayoutDesignerCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/PrintCommands.h"
#include "app/StationViews.h"
#include "printing/PageMetrics.h"
#include "printing/ui/designer/TCardPrint.h"
#include "support/TempDir.h"
#include "support/ui/ShellHarness.h"
#include "support/ui/FakeFileDialogs.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

class LayoutDesignerCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void oneDesignerOfEachKind() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 3);
    QVERIFY(w);
    MainMenu& menu = w->Menu();
    LayoutDesignerCommands& designers = w->Views().LayoutDesigners();
    menu.UpdateAllEnabling();
    QVERIFY(menu.Item("CardPrint_Layout")->isEnabled());
    QVERIFY(!menu.Item("PrintOffset")->isEnabled());

    menu.Item("CardPrint_Layout")->trigger();
    TCardPrint* card = designers.CardDesigner();
    QVERIFY(card);
    QCOMPARE(w->MdiArea()->activeSubWindow()->widget(), card);
    QCOMPARE(card->property("helpContext").toInt(), 10052);
    menu.UpdateAllEnabling();
    QVERIFY(menu.Item("PrintOffset")->isEnabled());
    h.prompter.inputs = {std::string("1.5,-2")};
    menu.Item("PrintOffset")->trigger();
    QCOMPARE(card->Designer().Layout().PrintOffsetX, 1.5f);
    QCOMPARE(card->Designer().Layout().PrintOffsetY, -2.0f);

    // Alt+F and Alt+O belong to the active designer's own menus.
    QCOMPARE(menu.Menu("File")->title(), QString::fromUtf8("ﾌｧｲﾙ(F)"));
    QCOMPARE(menu.Menu("Options")->title(), QString::fromUtf8("ｵﾌﾟｼｮﾝ(O)"));

    menu.Item("LogPrint_Layout")->trigger();
    TLogPrint* log = designers.LogDesigner();
    QVERIFY(log && log != card);
    menu.UpdateAllEnabling();
    QVERIFY(!menu.Item("PrintOffset")->isEnabled());
    const int windows = w->MdiArea()->subWindowList().size();
    menu.Item("CardPrint_Layout")->trigger();
    QCOMPARE(designers.CardDesigner(), card);
    QCOMPARE(w->MdiArea()->subWindowList().size(), windows);
    QCOMPARE(w->MdiArea()->activeSubWindow()->widget(), card);

    w->ShowChild(ChildWindow::LogView);
    QCOMPARE(menu.Menu("File")->title(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
    QCOMPARE(menu.Menu("Options")->title(), QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));

    // A closed designer is made anew the next time.
    card->SubWindow()->close();  // empty: closes without a question
    QTRY_VERIFY(!designers.CardDesigner());
    menu.Item("CardPrint_Layout")->trigger();
    QVERIFY(designers.CardDesigner());
    w->SetOwnCall("");
  }

  // Layout files go through the main window's shared dialogs with their layout types.
  void layoutFilesUseTheSharedDialogs() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 3);
    QVERIFY(w);
    FakeFileDialogs files;
    w->Views().SetFileDialogs(&files);
    TLogPrint* log = w->Views().LayoutDesigners().ShowLogDesigner();
    log->Action("Command2")->trigger();
    files.chosen = h.Path("SHEET.PRL");
    log->Action("FileSaveAs")->trigger();
    QVERIFY(FileExists(h.Path("SHEET.PRL")));
    log->Action("FileOpen")->trigger();  // asks first; Yes saves to SHEET.PRL, then opens it
    QCOMPARE(files.requests.size(), 2u);
    QCOMPARE(files.requests[0].fileType, 4);
    QCOMPARE(files.requests[0].title, QString::fromUtf8("ﾛｸﾞ印刷ﾚｲｱｳﾄ"));
    QCOMPARE(files.requests[0].defaultExt, QString("PRL"));
    QCOMPARE(files.requests[1].fileType, 6);
    QCOMPARE(log->Designer().Layout().Columns.size(), 1u);
    w->SetOwnCall("");
  }

  // The print runs take the layout a designer holds (none while it is empty), and the
  // designers, open or made later, show the page of the printer the operator set up.
  void printRunsAndDesignersMeet() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 3);
    QVERIFY(w);
    LayoutDesignerCommands& designers = w->Views().LayoutDesigners();
    QVERIFY(!designers.OpenLayout(printing::LayoutUse::Card));
    TCardPrint* card = designers.ShowCardDesigner();
    QVERIFY(!designers.OpenLayout(printing::LayoutUse::Card));
    card->Action("Command2")->trigger();
    QCOMPARE(designers.OpenLayout(printing::LayoutUse::Card), &card->Designer().Layout());
    QVERIFY(!designers.OpenLayout(printing::LayoutUse::Log));

    QPrinter& printer = w->Views().Print().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A5));
    emit w->Views().Print().PrinterChanged();
    const printing::PageMetrics a5 = printing::PageMetrics::EdgeToEdge(148, 210);
    QCOMPARE(card->Designer().Page().pageWidth, a5.pageWidth);
    QCOMPARE(card->Designer().Page().pageHeight, a5.pageHeight);
    TLogPrint* log = designers.ShowLogDesigner();
    QCOMPARE(log->Designer().Page().pageHeight, a5.pageHeight);
    card->SetCloseWithoutAsking(true);
    w->SetOwnCall("");
  }

  // Quitting the program with a layout in a designer asks about the layout first.
  void quittingAsksAboutTheLayout() {
    ShellHarness h;
    auto w = h.OpenStation("JA1ZZZ", 3);
    QVERIFY(w);
    TCardPrint* card = w->Views().LayoutDesigners().ShowCardDesigner();
    card->Action("Command2")->trigger();
    const std::size_t before = h.prompter.shown.size();
    h.prompter.answers = {Answer::Cancel};
    QVERIFY(!w->CloseQuery());
    QCOMPARE(h.prompter.shown.size(), before + 1);
    QCOMPARE(QString::fromStdString(h.prompter.ShownUtf8().back()),
             QString::fromUtf8("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (NONENAME.PRT)を保存しますか？"));
    w->SetOwnCall("");
  }
};

QTEST_MAIN(LayoutDesignerCommandsTest)
#include "LayoutDesignerCommandsTest.moc"
