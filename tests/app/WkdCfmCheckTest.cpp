// The Wkd/Cfm checks of the running program: by place name (F9) through the place initial,
// the area and the list of matching places, and by number (Shift+F9) over the whole list;
// the maintenance of the place-name list, whose changes reach the master file at exit.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/MainMenu.h"
#include "app/MsgDlgs.h"
#include "app/StationViews.h"
#include "entry/KanaSearchItems.h"
#include "entry/ui/QtEntryDialogs.h"
#include "entry/ui/TAreaInputDlg.h"
#include "entry/ui/TJccHedDlg.h"
#include "places/TJccList.h"
#include "places/ui/PlaceListBox.h"
#include "places/ui/TEditJccJcg.h"
#include "places/ui/TJccJcgLstForm.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

// Triggers a menu item by name, as in the other window tests.
void Run(ui::TZurozIin& w, const char* item) { w.Menu().Item(QString::fromLatin1(item))->trigger(); }

}  // namespace

class WkdCfmCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void ByNameListsThePlacesOfTheAreaWithTheirMarks();
  void ByNumberShowsTheWholeListAtTheNumber();
  void MaintenanceAddsAPlaceThatReachesTheMasterFile();
};

// Expected order comes from the kana search for "か" in area 1. The second entry gets bit 0x0004 in
// mode class 0, so its line in the list shows "W" in the mark columns.
void WkdCfmCheckTest::ByNameListsThePlacesOfTheAreaWithTheirMarks() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 0);
  QVERIFY(w);
  TJccList& list = *w->PlaceList();
  const auto expected = KanaSearchItems(list, SJ("か"), 1, false, false);
  QVERIFY(expected.size() > 1);
  TJccItem& second = *expected[1].Item;
  second.WkdMask[0] = 0x0004;  // 7 MHz worked
  ui::QtEntryDialogs& dialogs = w->Views().EntryDialogs();

  // The handlers nest because each dialog opens the next from inside its own modal loop: the
  // initial dialog, then the area dialog, then the place list. Each handler must be registered
  // before the key press that opens its dialog. Shift+Return confirms each step.
  OnModal<ui::TJccHedDlg>([&](ui::TJccHedDlg& hed) {
    hed.Edit1->setText(QStringLiteral("か"));
    OnModal<ui::TAreaInputDlg>([&](ui::TAreaInputDlg& area) {
      QCOMPARE(area.windowTitle(), QStringLiteral("エリア入力"));
      area.Edit1->setText(QStringLiteral("1"));
      OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm& form) {
        QCOMPARE(form.Count(), int(expected.size()));
        QCOMPARE(form.Selected(), 0);
        QCOMPARE(form.SelectedEntry(), expected[0].Item.get());
        const QString line = form.ListBox1->Model().index(1).data().toString();
        // The six characters taken 30 from the end of the line are the mark columns of the second
        // place.
        QCOMPARE(line.right(30).left(6), QStringLiteral("    W "));
        form.Select(1);
        form.OKBtn->click();
      });
      QTest::keyClick(area.Edit1, Qt::Key_Return, Qt::ShiftModifier);
    });
    QTest::keyClick(hed.Edit1, Qt::Key_Return, Qt::ShiftModifier);
  });
  Run(*w, "ToolWkdCfmHed");
  // The entry dialogs' list is emptied once the check ends.
  QCOMPARE(dialogs.PlaceList().Count(), 0);
  QVERIFY(h.prompter.shown.empty());
  // Picking an entry lowers its LearnRank by one from kUnpickedRank.
  QCOMPARE(second.LearnRank, kUnpickedRank - 1);  // the place picked is learnt
}

// Cases: blank input selects "01", surrounding spaces are trimmed to find "1002", and an unknown
// number shows no form but a "no matching data" message. When the form appears it lists the whole
// place list.
void WkdCfmCheckTest::ByNumberShowsTheWholeListAtTheNumber() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 0);
  QVERIFY(w);
  TJccList& list = *w->PlaceList();
  ui::QtEntryDialogs& dialogs = w->Views().EntryDialogs();
  struct Case {
    const char* typed;
    const char* number;  // the entry selected, or nullptr when none is found
  } cases[] = {{"  ", "01"}, {" 1002 ", "1002"}, {"zz9zz", nullptr}};
  for (const Case& c : cases) {
    h.prompter.shown.clear();
    h.prompter.inputs = {std::string(c.typed)};
    bool shown = false;
    if (c.number) {
      OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm& form) {
        shown = true;
        QCOMPARE(form.Count(), int(list.Count()));
        QVERIFY(form.SelectedEntry());
        QCOMPARE(form.SelectedEntry()->Number, std::string(c.number));
        QTest::keyClick(form.ListBox1, Qt::Key_Escape);
      });
    }
    Run(*w, "ToolWkdCfmNum");
    QCOMPARE(shown, c.number != nullptr);
    QCOMPARE(dialogs.PlaceList().Count(), 0);
    const auto texts = h.prompter.ShownUtf8();
    // The first text shown is the input prompt, as title and caption joined by "|".
    QCOMPARE(texts.front(), std::string("ＪＣＣ／ＪＣＧ／ＤＸＣＣ|ＪＣＣ／ＪＣＧ／ＤＸＣＣ"));
    if (!c.number) QCOMPARE(texts.back(), std::string("該当するデータはありません。"));
  }
  // The wait box is hidden again after all three runs.
  QVERIFY(!w->Wait().isVisible());
}

void WkdCfmCheckTest::MaintenanceAddsAPlaceThatReachesTheMasterFile() {
  ShellHarness h;
  {
    auto w = h.OpenStation("JA1ZZZ", 0);
    QVERIFY(w);
    TJccList& list = *w->PlaceList();
    const std::size_t before = list.Count();
    QVERIFY(!list.FindByNumber("01001A"));
    // Empty input opens the list at "01".
    h.prompter.inputs = {std::string("")};
    OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm& form) {
      QVERIFY(form.MaintenanceMode());
      QCOMPARE(form.SelectedEntry()->Number, std::string("01"));  // empty means "01"
      OnModal<ui::TEditJccJcg>([&](ui::TEditJccJcg& editor) {
        // The number is typed in lower case and stored as "01001A". It is inserted before the
        // selected entry "01", so it becomes item 0.
        editor.Edit_JccDxc->setText(QStringLiteral("01001a"));
        editor.Edit_Hed->setText(QStringLiteral("とうべつちょう"));
        editor.Edit_QTH->setText(QStringLiteral("北海道石狩郡当別町"));
        QTest::keyClick(editor.Edit_QTH, Qt::Key_Return, Qt::ShiftModifier);
      });
      QTest::keyClick(form.ListBox1, Qt::Key_Insert);
      QTest::keyClick(form.ListBox1, Qt::Key_Return, Qt::ShiftModifier);
    });
    // The change sets MasterDirty; closing the window writes the master file under
    // prog/ZurozI.JCD.
    Run(*w, "EditJccJcg");
    QCOMPARE(list.Count(), before + 1);
    QCOMPARE(list.Item(0).Number, std::string("01001A"));  // before the entry selected
    QVERIFY(list.MasterDirty);
    QVERIFY(w->close());
  }
  // The master file holds the new place; the next start has it, without marks.
  FakeProgress progress;
  FakePrompter prompter;
  FakeWaitBox wait;
  // The list is filled by LoadFromFile from the harness's master file. Name and reading are stored
  // in CP932 and compared after conversion.
  TJccList master("", "/nonexistent/ZurozI.JCD", {progress, prompter, wait});
  master.LoadFromFile(h.Path("prog/ZurozI.JCD"));
  const TJccItem* written = master.FindByNumber("01001A");
  QVERIFY(written);
  QCOMPARE(text::Cp932ToUtf8(written->PlaceName), std::string("北海道石狩郡当別町"));
  QCOMPARE(text::Cp932ToUtf8(written->Reading), std::string("とうべつちょう"));

  auto again = h.MakeWindow("JA1ZZZ");
  QVERIFY(h.Start(*again) && again->Running());
  TJccItem* added = again->PlaceList()->FindByNumber("01001A");
  QVERIFY(added);
  // A place loaded from the master file starts with all-zero worked and confirmed masks, the
  // unpicked rank and a clean MasterDirty.
  QCOMPARE(added->WkdMask, (std::array<std::uint16_t, kModeClassCount>{}));
  QCOMPARE(added->CfmMask, (std::array<std::uint16_t, kModeClassCount>{}));
  QCOMPARE(added->LearnRank, kUnpickedRank);
  QVERIFY(!again->PlaceList()->MasterDirty);
}

QTEST_MAIN(WkdCfmCheckTest)
#include "WkdCfmCheckTest.moc"
