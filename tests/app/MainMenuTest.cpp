// The menus: the shortcuts set at creation, a help page for every help context, the
// enabling rules recomputed when a menu opens, and F1 on a highlighted item.
#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/Main.h"
#include "app/MainMenu.h"
#include "platform/HelpViewer.h"
#include "support/ui/ShellHarness.h"

using namespace zurozi;
using namespace zurozi::testing;
using zurozi::ui::MainMenu;

class MainMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void ShortcutsAssignedAtCreation();
  void EveryHelpContextHasAHelpPage();
  void WindowItemsNeedAChildWindow();
  void EveryItemHasItsCommand();
  void F1OnAHighlightedItemOpensItsHelp();
  void MissingHelpPagesAreReported();
};

void MainMenuTest::ShortcutsAssignedAtCreation() {
  ShellHarness h;
  auto w = h.MakeWindow("");
  const std::pair<const char*, const char*> keys[] = {
      {"KotanExit", "Alt+X"}, {"SearchJump", "Alt+J"}, {"MenuLogView", "Alt+L"},
      {"WindowClose", "Alt+F3"}, {"DataDelete", "Ctrl+Del"}, {"SearchMultiNot", "Ctrl+Shift+F3"}};
  for (const auto& [name, key] : keys)
    QCOMPARE(w->Menu().Item(QString::fromLatin1(name))->shortcut(),
             QKeySequence(QString::fromLatin1(key)));
  QCOMPARE(MainMenu::TagOf(w->Menu().Item(QStringLiteral("LogPrint_SelectNot"))), 12);
  QCOMPARE(w->Menu().RecordPopup()->actions().size(), 4);
}

void MainMenuTest::EveryHelpContextHasAHelpPage() {
  ShellHarness h;
  auto w = h.MakeWindow("");
  const QString folder = QString::fromLocal8Bit(qgetenv("ZUROZI_SOURCE_DIR")) + "/data/help";
  ui::HelpViewer help(folder);
  QList<QAction*> actions = w->Menu().Items();
  for (QMenu* menu : w->menuBar()->findChildren<QMenu*>()) actions.append(menu->menuAction());
  int checked = 0;
  for (QAction* a : actions) {
    const int context = MainMenu::HelpContextOf(a);
    if (context == 0) continue;
    ++checked;
    QVERIFY2(help.HasContext(context), qPrintable(a->objectName() + " " + QString::number(context)));
  }
  QVERIFY(checked > 50);
  // The pages of the options dialog, the entry form and the dialogs of the other windows.
  for (int context : {10010, 10071, 10072, 10073, 10074, 10075, 10084, 10095, 10104})
    QVERIFY2(help.HasContext(context), qPrintable(QString::number(context)));
}

void MainMenuTest::WindowItemsNeedAChildWindow() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 1);
  QVERIFY(w);
  // The log list opens with the station; closed, no child window is left.
  w->MdiArea()->closeAllSubWindows();
  QTRY_VERIFY(w->MdiArea()->subWindowList().isEmpty());
  MainMenu& m = w->Menu();
  QMenu* view = m.Menu(QStringLiteral("View"));
  m.UpdateEnabling(view);
  QVERIFY(!m.Item(QStringLiteral("WindowTile"))->isEnabled());
  QVERIFY(!m.Item(QStringLiteral("WindowCloseAll"))->isEnabled());

  QMdiSubWindow* a = w->MdiArea()->addSubWindow(new QWidget);
  QMdiSubWindow* b = w->MdiArea()->addSubWindow(new QWidget);
  a->setWindowTitle(QStringLiteral("一"));
  b->setWindowTitle(QStringLiteral("二"));
  a->show();
  b->show();
  m.UpdateEnabling(view);
  QVERIFY(m.Item(QStringLiteral("WindowTile"))->isEnabled());
  // The open windows are listed at the end of the menu.
  QStringList listed;
  for (QAction* act : view->actions())
    if (act->isCheckable()) listed << act->text();
  QCOMPARE(listed, (QStringList{QStringLiteral("&1 一"), QStringLiteral("&2 二")}));

  w->MdiArea()->setActiveSubWindow(b);
  m.Item(QStringLiteral("WindowZoom"))->trigger();
  QVERIFY(b->isMaximized());
  m.Item(QStringLiteral("WindowZoom"))->trigger();
  QVERIFY(!b->isMaximized());
  m.Item(QStringLiteral("WindowCloseAll"))->trigger();
  QTRY_VERIFY(w->MdiArea()->subWindowList().isEmpty());
  m.UpdateEnabling(view);
  QVERIFY(!m.Item(QStringLiteral("WindowNext"))->isEnabled());
  w->SetOwnCall("");
}

void MainMenuTest::EveryItemHasItsCommand() {
  ShellHarness h;
  auto w = h.MakeWindow("");
  MainMenu& m = w->Menu();
  // Every item of the menus and the pop-up is attached to the command it names.
  QStringList missing;
  for (QAction* a : m.Items())
    if (!a->menu() && !m.HasHandler(a->objectName())) missing << a->objectName();
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
  // Commands on a station cannot be chosen before one is open.
  m.UpdateAllEnabling();
  for (const char* name : {"PrinterSetup", "SortDate", "OptionRigAnt"}) {
    QAction* a = m.Item(QString::fromLatin1(name));
    QVERIFY2(a->isVisible() && !a->isEnabled(), name);
  }
  QVERIFY(m.Item(QStringLiteral("About"))->isEnabled());
  QVERIFY(m.Item(QStringLiteral("KotanExit"))->isEnabled());
  // A handler under a name no item has is refused, never kept unused.
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                           m.SetHandler(QStringLiteral("SortDat"), [] {}));
}

void MainMenuTest::F1OnAHighlightedItemOpensItsHelp() {
  ShellHarness h;
  auto w = h.MakeWindow("");
  QMenu* search = w->Menu().Menu(QStringLiteral("Search"));
  search->popup(QPoint(0, 0));
  QVERIFY(QTest::qWaitForWindowExposed(search));
  search->setActiveAction(w->Menu().Item(QStringLiteral("SearchDate")));
  QTest::keyClick(search, Qt::Key_F1);
  QTRY_VERIFY(w->Help().Window() && w->Help().Window()->isVisible());
  QCOMPARE(w->Help().CurrentUrl().fragment(), QStringLiteral("ctx10041"));
  search->close();
  w->Help().Close();
}

void MainMenuTest::MissingHelpPagesAreReported() {
  ShellHarness h;
  h.helpFolder = QString::fromStdString(h.Path("nohelp"));
  auto w = h.MakeWindow("");
  w->Menu().Item(QStringLiteral("HelpContents"))->trigger();
  w->ShowHelp(10041);
  QCOMPARE(h.prompter.shown.size(), std::size_t(2));
  QCOMPARE(h.prompter.shown[0].type, MsgType::Warning);
  const QString told = QString::fromStdString(h.prompter.ShownUtf8()[0]);
  QVERIFY2(told.startsWith(QString::fromUtf8("ヘルプのページが見つかりません。")), qPrintable(told));
  QVERIFY2(told.contains(h.helpFolder), qPrintable(told));
  QVERIFY(!w->Help().Window());  // no empty window
}

QTEST_MAIN(MainMenuTest)
#include "MainMenuTest.moc"
