// The help viewer opens the page that carries a context's anchor, the contents for an
// unknown context, and nothing for context 0.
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
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
