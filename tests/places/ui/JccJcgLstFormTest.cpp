// The place-name list form in view mode: its header over the marks, the lines of marked
// entries, OK on a double-click, and the entry dialogs' use of it with the wait box around
// a long list. In maintenance mode: adding, editing, moving and deleting entries, what
// reaches the place-name list on OK and on Cancel, and MasterDirty after each.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "entry/ui/QtEntryDialogs.h"
#include <QLineEdit>

#include "places/PlaceListLine.h"
#include "places/TJccList.h"
#include "places/ui/PlaceListBox.h"
#include "places/ui/TEditJccJcg.h"
#include "places/ui/TJccJcgLstForm.h"
#include "support/ui/GuiActions.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

std::shared_ptr<TJccItem> Entry(const std::string& number, const char* nameUtf8) {
  auto e = std::make_shared<TJccItem>();
  e->SetNumber(number);
  e->PlaceName = text::Utf8ToCp932(nameUtf8);
  return e;
}

// A place-name list of the given numbers, each named after its number.
struct Places {
  FakeProgress progress;
  FakePrompter prompter;
  FakeWaitBox wait;
  TJccList list{"", "/nonexistent/ZurozI.JCD", {progress, prompter, wait}};

  explicit Places(std::initializer_list<const char*> numbers) {
    for (const char* n : numbers) {
      auto e = std::make_shared<TJccItem>();
      e->SetNumber(n);
      e->PlaceName = n;
      list.Append(e);
    }
  }
  std::string Numbers() const {
    std::string out;
    for (const TJccPair& p : list.Pairs()) out += (out.empty() ? "" : " ") + p.Item->Number;
    return out;
  }
};

std::string Numbers(const ui::TJccJcgLstForm& form) {
  std::string out;
  for (const TJccPair& p : form.Pairs()) out += (out.empty() ? "" : " ") + p.Item->Number;
  return out;
}

// Answers the entry editor, when it opens, with these texts and OK.
void AnswerEditor(const char* number, const char* nameUtf8) {
  OnModal<ui::TEditJccJcg>([number, nameUtf8](ui::TEditJccJcg& editor) {
    editor.Edit_JccDxc->setText(QString::fromUtf8(number));
    editor.Edit_QTH->setText(QString::fromUtf8(nameUtf8));
    editor.OKBtn->click();
  });
}

QPoint RowCenter(const ui::TJccJcgLstForm& form, int row) {
  return form.ListBox1->visualRect(form.ListBox1->Model().index(row)).center();
}

}  // namespace

class JccJcgLstFormTest : public QObject {
  Q_OBJECT

 private slots:
  void HeaderStandsOverTheMarksOfEachLine();
  void DoubleClickChoosesInsertAndDeleteDoNothing();
  void LongListFillsUnderTheWaitBox();
  void MaintenanceChangesReachTheListOnOk();
  void CancelKeepsOnlyTheEdits();
};

void JccJcgLstFormTest::HeaderStandsOverTheMarksOfEachLine() {
  FakePrompter prompter;
  ui::TJccJcgLstForm form(prompter);
  auto marked = Entry("1001", "東京都千代田区");
  marked->WkdMask[0] = 0x0011;  // 1.9 and 14 worked
  marked->CfmMask[0] = 0x0010;  // 14 confirmed
  form.SetItems({{"", Entry("01", "北海道")}, {"", marked}});
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  const QString line = form.ListBox1->Model().index(1).data().toString();
  QCOMPARE(line.left(7), QStringLiteral("1001   "));
  QCOMPARE(line.right(30), QStringLiteral("W       C                     "));
  for (std::size_t i = 0; i < 3; ++i)
    QCOMPARE(form.Header[i]->text().toStdString(), PlaceListHeader()[i]);

  // The header starts over column 37 of the line as drawn, so each "|" stands over its
  // mark; a full-width character takes two columns.
  const ui::PlaceListBox& list = *form.ListBox1;
  const QFontMetricsF metrics(list.font());
  QVERIFY(qAbs(metrics.horizontalAdvance(QStringLiteral("東")) - 2 * list.CharWidth()) < 0.01);
  const int headerLeft = form.Header[2]->mapTo(&form, form.Header[2]->contentsRect().topLeft()).x();
  const int lineLeft = list.mapTo(&form, QPoint(list.TextLeft(), 0)).x();
  // Column 37 of the line: the seven kanji of the name are one character for two columns each.
  const qreal column37 = metrics.horizontalAdvance(line.left(int(kPlaceLineHeaderColumn) - 7));
  QVERIFY(qAbs(headerLeft - lineLeft - column37) <= 1);
}

void JccJcgLstFormTest::DoubleClickChoosesInsertAndDeleteDoNothing() {
  FakePrompter prompter;
  FakeWaitBox wait;
  QWidget parent;
  ui::QtEntryDialogs dialogs(prompter, wait, &parent);
  ui::TJccJcgLstForm& form = dialogs.PlaceList();
  auto a = Entry("01", "北海道"), b = Entry("10", "東京都"), c = Entry("11", "神奈川県");
  const std::vector<TJccItem*> entries{a.get(), b.get(), c.get()};

  OnNextModal([&](QWidget*) {
    auto close = qScopeGuard([&] { form.reject(); });  // a failed check must not hang the test
    QCOMPARE(form.Selected(), 1);
    QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.ListBox1));
    QTest::keyClick(form.ListBox1, Qt::Key_Insert);
    QTest::keyClick(form.ListBox1, Qt::Key_Delete);
    QCOMPARE(form.Count(), 3);
    QVERIFY(form.isVisible());
    const QPoint at = form.ListBox1->visualRect(form.ListBox1->Model().index(2)).center();
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, at);
    close.dismiss();
  });
  QCOMPARE(dialogs.ChoosePlace(entries, 1), std::optional<std::size_t>(2));
  QCOMPARE(form.Count(), 0);  // emptied after use

  OnNextModal([&](QWidget*) { QTest::keyClick(form.ListBox1, Qt::Key_Escape); });
  QCOMPARE(dialogs.ChoosePlace(entries, 0), std::optional<std::size_t>());
  QVERIFY(wait.texts.empty());  // a short list needs no wait box
}

void JccJcgLstFormTest::LongListFillsUnderTheWaitBox() {
  FakePrompter prompter;
  FakeWaitBox wait;
  QWidget parent;
  ui::QtEntryDialogs dialogs(prompter, wait, &parent);
  std::vector<std::shared_ptr<TJccItem>> owned;
  std::vector<TJccItem*> entries;
  for (std::size_t i = 0; i < ui::QtEntryDialogs::kLongList; ++i) {
    owned.push_back(Entry(std::to_string(1000 + i), "町"));
    entries.push_back(owned.back().get());
  }
  OnNextModal([&](QWidget*) {
    auto close = qScopeGuard([&] { dialogs.PlaceList().reject(); });
    QVERIFY(!wait.visible);
    QCOMPARE(dialogs.PlaceList().Count(), int(entries.size()));
    QCOMPARE(dialogs.PlaceList().Selected(), 700);
    close.dismiss();
    QTest::keyClick(dialogs.PlaceList().ListBox1, Qt::Key_Return, Qt::ShiftModifier);
  });
  QCOMPARE(dialogs.ChoosePlace(entries, 700), std::optional<std::size_t>(700));
  QCOMPARE(text::Cp932ToUtf8(wait.texts.at(0)), std::string("しばらくお待ちください。"));
  QCOMPARE(wait.texts.size(), std::size_t(2));  // filling and emptying
  QVERIFY(!wait.visible);
}

void JccJcgLstFormTest::MaintenanceChangesReachTheListOnOk() {
  Places places{"01", "10", "11", "12"};
  places.list.Item(1).WkdMask[0] = 0x0004;
  QWidget parent;
  ui::QtEntryDialogs dialogs(places.prompter, places.wait, &parent);
  ui::TJccJcgLstForm& form = dialogs.PlaceList();
  const auto tokyo = places.list.Pairs()[1].Item;

  OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm&) {
    auto close = qScopeGuard([&] { form.reject(); });
    QVERIFY(form.MaintenanceMode());
    QCOMPARE(form.HelpContext(), 10058);
    for (QPushButton* b : {form.AddBtn, form.EditBtn, form.UpBtn, form.DownBtn, form.DeleteBtn})
      QVERIFY(b->isVisible());
    QCOMPARE(form.Selected(), 1);
    // Insert adds before the selected entry: a town, never picked, without marks.
    AnswerEditor("01001a", "北海道石狩郡当別町");
    QTest::keyClick(form.ListBox1, Qt::Key_Insert);
    QCOMPARE(Numbers(form), std::string("01 01001A 10 11 12"));
    QCOMPARE(form.Selected(), 1);
    QVERIFY(places.list.MasterDirty);
    // Edit changes the list's own entry at once: its look-up follows the new number.
    form.Select(2);
    AnswerEditor("1001", "東京都千代田区");
    form.EditBtn->click();
    QCOMPARE(tokyo->Number, std::string("1001"));
    QCOMPARE(places.list.FindByNumber("1001"), tokyo.get());
    QCOMPARE(form.Pairs()[2].SortKey, std::string("   1001"));
    QCOMPARE(tokyo->WkdMask[0], std::uint16_t(0x0004));  // its marks stay
    // Moved down and up with the buttons, nothing past the end, then dragged to the top.
    form.DownBtn->click();
    QCOMPARE(Numbers(form), std::string("01 01001A 11 1001 12"));
    QCOMPARE(form.Selected(), 3);
    form.Select(4);
    form.DownBtn->click();
    QCOMPARE(Numbers(form), std::string("01 01001A 11 1001 12"));
    form.UpBtn->click();
    QCOMPARE(Numbers(form), std::string("01 01001A 11 12 1001"));
    Drag(form.ListBox1->viewport(), RowCenter(form, 4), RowCenter(form, 0));
    QCOMPARE(Numbers(form), std::string("1001 01 01001A 11 12"));
    QCOMPARE(form.Selected(), 0);
    // Delete asks first; the last entry deleted leaves the new last one selected. (The form
    // is the active window again once the editor has gone.)
    places.prompter.answers = {Answer::Cancel, Answer::Ok};
    form.Select(4);
    QTRY_VERIFY(form.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.ListBox1));
    QTest::keyClick(form.ListBox1, Qt::Key_Delete);
    QCOMPARE(form.Count(), 5);
    form.DeleteBtn->click();
    QCOMPARE(Numbers(form), std::string("1001 01 01001A 11"));
    QCOMPARE(form.Selected(), 3);
    QCOMPARE(places.prompter.ShownUtf8().back(), std::string("12 を削除します。"));
    // Additions, deletions and moves reach the list only through OK.
    QCOMPARE(places.Numbers(), std::string("01 1001 11 12"));
    close.dismiss();
    form.OKBtn->click();
  });
  dialogs.ShowPlaces(places.list.Pairs(), 1, true, &places.list);
  QCOMPARE(places.Numbers(), std::string("1001 01 01001A 11"));
  QVERIFY(places.list.MasterDirty);
  TJccItem* town = places.list.FindByNumber("01001A");
  QVERIFY(town);
  QCOMPARE(town->LearnRank, kUnpickedRank);
  QCOMPARE(town->WkdMask, (std::array<std::uint16_t, kModeClassCount>{}));
  QCOMPARE(places.list.SortKey(2), std::string("A01001A"));
  QCOMPARE(form.Count(), 0);
  QCOMPARE(places.wait.texts.size(), std::size_t(3));  // filling, taking over, emptying

  // Back in view mode the form hides its buttons and its keys change nothing.
  OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm&) {
    auto close = qScopeGuard([&] { form.reject(); });
    QVERIFY(!form.MaintenanceMode());
    QVERIFY(!form.AddBtn->isVisible());
    QCOMPARE(form.HelpContext(), 10084);
    QTest::keyClick(form.ListBox1, Qt::Key_Delete);
    QTest::keyClick(form.ListBox1, Qt::Key_Insert);
    QCOMPARE(form.Count(), 4);
  });
  dialogs.ShowPlaces(places.list.Pairs(), 0, false);
  QCOMPARE(places.Numbers(), std::string("1001 01 01001A 11"));
}

void JccJcgLstFormTest::CancelKeepsOnlyTheEdits() {
  // What Cancel leaves: the list's entries and order as before, except an edited entry,
  // which is the list's own; MasterDirty set when an entry was edited, else as it was
  // before the form opened.
  struct Case {
    const char* name;
    bool dirtyBefore;
    bool edit;  // an edit besides the deletion
    bool dirtyAfter;
  } cases[] = {{"deleted", false, false, false},
               {"deleted, already dirty", true, false, true},
               {"edited and deleted", false, true, true}};
  for (const Case& c : cases) {
    Places places{"01", "10", "11"};
    places.list.MasterDirty = c.dirtyBefore;
    QWidget parent;
    ui::QtEntryDialogs dialogs(places.prompter, places.wait, &parent);
    ui::TJccJcgLstForm& form = dialogs.PlaceList();
    OnModal<ui::TJccJcgLstForm>([&](ui::TJccJcgLstForm&) {
      auto close = qScopeGuard([&] { form.reject(); });
      if (c.edit) {
        form.Select(0);
        AnswerEditor("01", "北海道(改)");
        form.EditBtn->click();
      }
      form.Select(1);
      form.DeleteBtn->click();
      QCOMPARE(form.Count(), 2);
      QVERIFY(places.list.MasterDirty);
      close.dismiss();
      QTest::keyClick(form.ListBox1, Qt::Key_Escape);
    });
    QCOMPARE(dialogs.ShowPlaces(places.list.Pairs(), 0, false, &places.list),
             std::optional<std::size_t>());
    QVERIFY2(places.list.MasterDirty == c.dirtyAfter, c.name);
    QCOMPARE(places.Numbers(), std::string("01 10 11"));
    QCOMPARE(text::Cp932ToUtf8(places.list.Item(0).PlaceName),
             std::string(c.edit ? "北海道(改)" : "01"));
  }
}

QTEST_MAIN(JccJcgLstFormTest)
#include "JccJcgLstFormTest.moc"
