// The place-name list form in view mode: its header over the marks, the lines of marked
// entries, OK on a double-click, and the entry dialogs' use of it with the wait box around
// a long list.
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "entry/ui/QtEntryDialogs.h"
#include "places/PlaceListLine.h"
#include "places/ui/PlaceListBox.h"
#include "places/ui/TJccJcgLstForm.h"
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

}  // namespace

class JccJcgLstFormTest : public QObject {
  Q_OBJECT

 private slots:
  void HeaderStandsOverTheMarksOfEachLine();
  void DoubleClickChoosesInsertAndDeleteDoNothing();
  void LongListFillsUnderTheWaitBox();
};

void JccJcgLstFormTest::HeaderStandsOverTheMarksOfEachLine() {
  ui::TJccJcgLstForm form;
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

QTEST_MAIN(JccJcgLstFormTest)
#include "JccJcgLstFormTest.moc"
