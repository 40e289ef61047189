// The rig and antenna table: what its cells show, in-place editing stored back into the
// settings' lists, and picking a cell's item from a history with the list editor.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "platform/QtText.h"
#include "settings/TSettings.h"
#include "support/FakeEntryDialogs.h"
#include "support/ui/GuiActions.h"
#include "text/Cp932Convert.h"
#include "views/ui/TRigAntDlg.h"
#include "widgets/DrawGrid.h"
#include "widgets/DrawGridModel.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::FakeEntryDialogs;
using zurozi::testing::ShowOnScreen;

namespace {

// Converts a UTF-8 literal so expected texts can be written as they appear on screen.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test builds its own fixture, so the settings changed by one test never reach another.
struct RigAntFixture {
  TSettings settings;
  FakeEntryDialogs dialogs;
  // The table edits the lists in settings and opens its list editor through dialogs, which records
  // each request and answers as told by listSelect and listAnswers.
  TRigAntDlg table{settings, dialogs};

  RigAntFixture() {
    // An item's index in a list is its grid row minus one: Items[0] shows in row 1 (1.9M),
    // Items[14] in row 15 (5600M).
    settings.Rig.Items[0] = "FT-991";     // 1.9 MHz, home
    settings.OutAnt.Items[14] = "DISH";   // 5600 MHz, portable
    // These two histories are what the list editor is offered; they are not shown in the grid.
    settings.MyRig.Items = {"IC-705", "FT-817"};
    settings.MyAnt.Items = {SJ("ダイポール"), "GP"};
  }
  DrawGrid& Grid() { return table.Grid(); }
  // Row 0 and column 0 are the title row and the band column, so CellText counts them too.
  QString Cell(int row, int column) { return Grid().GridModel()->CellText(row, column); }
  // The point in the middle of a cell of the scrolling part.
  QPoint CellCenter(int row, int column) {
    // The model's indexes leave out the title row and band column, so grid row 1, column 2 is
    // index (0, 1).
    return Grid().visualRect(Grid().GridModel()->index(row - 1, column - 1)).center();
  }
};

}  // namespace

class RigAntDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTitlesBandLabelsAndTheFourLists() {
    RigAntFixture f;
    QCOMPARE(f.table.windowTitle(), U("無線機・アンテナ（編集: Enter）"));
    // One title row plus 15 bands; the band column plus four item columns, in the order Rig, Ant,
    // OutRig, OutAnt.
    QCOMPARE(f.Grid().RowCount(), 16);
    QCOMPARE(f.Grid().ColCount(), 5);
    const char* titles[] = {" Band ", "無線機（常置場所）", "アンテナ（常置場所）", "無線機（移動）",
                            "アンテナ（移動）"};
    for (int c = 0; c < 5; ++c) QCOMPARE(f.Cell(0, c), U(titles[c]));
    QCOMPARE(f.Cell(1, 0), QStringLiteral("  1.9M"));
    QCOMPARE(f.Cell(3, 0), QStringLiteral("    7M"));
    QCOMPARE(f.Cell(15, 0), QStringLiteral(" 5600M"));
    QCOMPARE(f.Cell(1, 1), QStringLiteral("FT-991"));
    QCOMPARE(f.Cell(15, 4), QStringLiteral("DISH"));
    // An item never set shows as an empty cell.
    QCOMPARE(f.Cell(2, 2), QString());
    // The cursor starts on the first band, not on the titles.
    QCOMPARE(f.Grid().Row(), 1);
    QCOMPARE(f.Grid().statusTip(), U("編集はEnterキーを押してください。"));
  }

  void sizesFollowTheFont() {
    RigAntFixture f;
    QFont font(QStringLiteral("IPAGothic"), 12);
    f.table.TakeFont(font);
    const QFontMetrics m(font);
    // The band column fits six wide letters; each item column fits forty, which matches the
    // 40-character limit the list editor gets.
    QCOMPARE(f.Grid().ColumnWidth(0), m.horizontalAdvance(QStringLiteral("WWWWWW")) + 4);
    QCOMPARE(f.Grid().ColumnWidth(3), m.horizontalAdvance(QString(40, u'W')) + 4);
    QCOMPARE(f.Grid().RowHeight(), m.height() + 4);
    // The frame shows the band column, two item columns, the title row and 17 band-row heights.
    // With a row height of 20, for example, the height is 18 * 20 + 30 = 390.
    QCOMPARE(f.table.FrameSize(),
             QSize(f.Grid().ColumnWidth(0) + 2 * f.Grid().ColumnWidth(1) + 8,
                   18 * f.Grid().RowHeight() + 30));
  }

  void editingInPlaceStoresTheItem() {
    RigAntFixture f;
    // Key and mouse events only reach the grid once it is shown.
    QVERIFY(ShowOnScreen(f.table, {700, 400}));
    f.Grid().SetRow(1);
    f.Grid().SetCol(1);
    QTest::keyClick(&f.Grid(), Qt::Key_Return);  // Enter edits the item as it is
    auto* editor = qobject_cast<QLineEdit*>(f.Grid().indexWidget(f.Grid().currentIndex()));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("FT-991"));
    editor->selectAll();
    QTest::keyClicks(editor, "TS-590");
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY polls the event loop, so the store is allowed to happen a little after the key press.
    QTRY_COMPARE(f.settings.Rig.Items[0], std::string("TS-590"));
    QTRY_VERIFY(!f.Grid().indexWidget(f.Grid().currentIndex()));

    // Row 4, column 3 is OutRig.Items[3]. The typed "X" stays in the editor, so the further "Y"
    // gives "XY".
    f.Grid().SetRow(4);  // typing starts the editor with what is typed
    f.Grid().SetCol(3);
    QTest::keyClicks(&f.Grid(), "X");
    editor = qobject_cast<QLineEdit*>(f.Grid().indexWidget(f.Grid().currentIndex()));
    QVERIFY(editor);
    QTest::keyClicks(editor, "Y");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(f.settings.OutRig.Items[3], std::string("XY"));
    QCOMPARE(f.Cell(4, 3), QStringLiteral("XY"));
    // Editing in place never opens the list editor.
    QVERIFY(f.dialogs.listEdits.empty());
  }

  void pickingFromTheHistoryPutsTheChosenTextInTheCell() {
    RigAntFixture f;
    QVERIFY(ShowOnScreen(f.table, {700, 400}));
    // Picks the second history entry, "GP".
    f.dialogs.listSelect = 1;
    // A double click begins with a click, which makes the cell current.
    QTest::mouseClick(f.Grid().viewport(), Qt::LeftButton, {}, f.CellCenter(1, 2));
    QTest::mouseDClick(f.Grid().viewport(), Qt::LeftButton, {}, f.CellCenter(1, 2));
    QCOMPARE(f.dialogs.listEdits.size(), std::size_t(1));
    const PickListEdit& shown = f.dialogs.listEdits[0];
    // The title joins the row's band label and the column's title.
    QCOMPARE(FromSj(shown.title), U("  1.9Mアンテナ（常置場所）"));
    QCOMPARE(shown.items, f.settings.MyAnt.Items);  // the own-antenna history
    QCOMPARE(shown.maxLength, std::size_t(40));
    QCOMPARE(f.settings.Ant.Items[0], std::string("GP"));
    QCOMPARE(f.settings.MyAnt.ItemIndex, 1);  // the history remembers the choice

    // Shift+Down on a rig column offers the own rigs, also while the cell is being edited.
    f.Grid().SetRow(10);
    f.Grid().SetCol(3);
    f.dialogs.listSelect = 0;
    QTest::keyClick(&f.Grid(), Qt::Key_Return);
    QWidget* editor = f.Grid().indexWidget(f.Grid().currentIndex());
    QVERIFY(editor);
    // Shift+Down is sent to the open editor. Row 10 of column 3 is OutRig.Items[9], and choice 0
    // is "IC-705".
    QTest::keyClick(editor, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.dialogs.listEdits.size(), std::size_t(2));
    QCOMPARE(f.dialogs.listEdits[1].items, f.settings.MyRig.Items);
    QCOMPARE(f.settings.OutRig.Items[9], std::string("IC-705"));
    QVERIFY(!f.Grid().indexWidget(f.Grid().currentIndex()));  // the editor is closed
    QCOMPARE(f.Cell(10, 3), QStringLiteral("IC-705"));

    // listSelect 1 would give "FT-817" if the answer were OK.
    f.dialogs.listAnswers = {false};  // Cancel leaves the item
    f.dialogs.listSelect = 1;
    // Here no editor is open, so the key goes to the grid itself.
    QTest::keyClick(&f.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.dialogs.listEdits.size(), std::size_t(3));
    QCOMPARE(f.settings.OutRig.Items[9], std::string("IC-705"));
  }

  void doubleClickOnTheBandColumnOrTheTitlesDoesNothing() {
    RigAntFixture f;
    QVERIFY(ShowOnScreen(f.table, {700, 400}));
    QHeaderView* titles = f.Grid().horizontalHeader();
    QHeaderView* bands = f.Grid().verticalHeader();
    QTest::mouseDClick(titles->viewport(), Qt::LeftButton, {},
                       QPoint(titles->sectionViewportPosition(0) + 5, titles->height() / 2));
    QTest::mouseDClick(bands->viewport(), Qt::LeftButton, {},
                       QPoint(bands->width() / 2, bands->sectionViewportPosition(2) + 3));
    QVERIFY(f.dialogs.listEdits.empty());
    QCOMPARE(f.settings.Rig.Items[0], std::string("FT-991"));
  }
};

QTEST_MAIN(RigAntDlgTest)
#include "RigAntDlgTest.moc"
