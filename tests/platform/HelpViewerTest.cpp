// The help viewer opens the page that carries a context's anchor, the contents for an
// unknown context, and nothing for context 0.
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "platform/HelpViewer.h"
#include "support/TempDir.h"

using namespace zurozi;
using namespace zurozi::testing;

class HelpViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensAtTheContextsAnchor();
  void FindsTheHelpFolderBesideTheProgram();
  void ClosesByKeysAndOpensInTheMiddleOfTheScreen_data();
  void ClosesByKeysAndOpensInTheMiddleOfTheScreen();
};

void HelpViewerTest::OpensAtTheContextsAnchor() {
  TempDir dir;
  WriteFile(dir / "index.html", "<html><body>contents</body></html>");
  WriteFile(dir / "helponhelp.html", "<html><body>how</body></html>");
  WriteFile(dir / "a.html", "<a name=\"ctx10102\"></a><a name=\"ctx10071\"></a>");
  WriteFile(dir / "b.html", "<a name=\"ctx10071\"></a><a name=\"ctx10008\"></a>");
  ui::HelpViewer help(QString::fromStdString(dir.path()));

  QVERIFY(!help.ShowContext(0));
  QVERIFY(!help.Window());  // nothing was opened

  struct Case {
    int context;
    const char* page;
    const char* fragment;
  } cases[] = {
      {10102, "a.html", "ctx10102"},
      {10071, "a.html", "ctx10071"},  // the first page that names a context wins
      {10008, "b.html", "ctx10008"},
      {12345, "index.html", ""},      // unknown: the contents
  };
  for (const Case& c : cases) {
    QVERIFY(help.ShowContext(c.context));
    QCOMPARE(help.CurrentUrl().fileName(), QString::fromLatin1(c.page));
    QCOMPARE(help.CurrentUrl().fragment(), QString::fromLatin1(c.fragment));
    QVERIFY(help.Window()->isVisible());
  }
  help.ShowHelpOnHelp();
  QCOMPARE(help.CurrentUrl().fileName(), QStringLiteral("helponhelp.html"));
  help.Close();
  QVERIFY(!help.Window()->isVisible());
}

void HelpViewerTest::FindsTheHelpFolderBesideTheProgram() {
  TempDir dir;
  std::filesystem::create_directories(dir / "build");
  std::filesystem::create_directories(dir / "data/help");
  WriteFile(dir / "data/help/index.html", "x");
  // From a build folder in the checkout, the checkout's pages.
  QCOMPARE(ui::HelpViewer::FindHelpFolder(QString::fromStdString(dir / "build")),
           QString::fromStdString(dir / "data/help"));
  // Pages beside the program come first.
  std::filesystem::create_directories(dir / "build/help");
  WriteFile(dir / "build/help/index.html", "x");
  QCOMPARE(ui::HelpViewer::FindHelpFolder(QString::fromStdString(dir / "build")),
           QString::fromStdString(dir / "build/help"));
  // A build folder outside the checkout: the pages of the sources it was built from.
  std::filesystem::create_directories(dir / "elsewhere/bin");
  const QString sources = QString::fromLocal8Bit(qgetenv("ZUROZI_SOURCE_DIR")) + "/data/help";
  QCOMPARE(ui::HelpViewer::FindHelpFolder(QString::fromStdString(dir / "elsewhere/bin")),
           QDir::cleanPath(sources));
  // The installed pages beside bin/.
  std::filesystem::create_directories(dir / "elsewhere/share/zurozi/help");
  WriteFile(dir / "elsewhere/share/zurozi/help/index.html", "x");
  QCOMPARE(ui::HelpViewer::FindHelpFolder(QString::fromStdString(dir / "elsewhere/bin")),
           QString::fromStdString(dir / "elsewhere/share/zurozi/help"));
  // A folder without the pages has none to show and says where it looked.
  ui::HelpViewer empty(QString::fromStdString(dir / "elsewhere/bin"));
  QVERIFY(!empty.HasPages());
  QVERIFY(empty.MissingPagesMessage().contains(QString::fromStdString(dir / "elsewhere/bin")));
}

void HelpViewerTest::ClosesByKeysAndOpensInTheMiddleOfTheScreen_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
  QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
  QTest::newRow("Alt+F4") << QKeySequence(Qt::ALT | Qt::Key_F4);
}

void HelpViewerTest::ClosesByKeysAndOpensInTheMiddleOfTheScreen() {
  QFETCH(QKeySequence, keys);
  TempDir dir;
  WriteFile(dir / "index.html", "<html><body>contents</body></html>");
  ui::HelpViewer help(QString::fromStdString(dir.path()));
  QVERIFY(help.HasPages());
  help.ShowContents();
  QWidget* window = help.Window();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QRect screen = window->screen()->availableGeometry();
  QVERIFY(screen.contains(window->frameGeometry()));
  QVERIFY(window->width() >= 640 && window->height() >= 480);
  QVERIFY((window->frameGeometry().center() - screen.center()).manhattanLength() <= 2);

  window->activateWindow();
  QTest::keySequence(window, keys);
  QTRY_VERIFY(!window->isVisible());
  // Shown again, it opens where it was.
  const QPoint place = window->pos();
  help.ShowContents();
  QCOMPARE(window->pos(), place);
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
