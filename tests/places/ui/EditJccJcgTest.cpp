// The entry editor of the place-name list: which fields take input for which kind of number,
// the focus after the number, the prefix list's buttons and cleaning, the number's case on
// close and the refusal of an empty number.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "places/ui/TEditJccJcg.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class EditJccJcgTest : public QObject {
  Q_OBJECT

 private slots:
  void EnablingFollowsTheKindOfTheNumber();
  void PrefixesAreCleanedKeptOnceAndMoved();
  void NumberOfAJapanesePlaceIsUpperCasedOnClose();
  void EmptyNumberIsRefused();
};

void EditJccJcgTest::EnablingFollowsTheKindOfTheNumber() {
  FakePrompter prompter;
  ui::TEditJccJcg editor(prompter);
  struct Case {
    const char* number;
    bool dx;
  } cases[] = {{"", false}, {"1001", false}, {"01001a", false}, {"VK9X", true}, {"  ", false}};
  for (const Case& c : cases) {
    editor.Edit_JccDxc->setText(QString::fromUtf8(c.number));
    editor.ApplyEnabling();
    for (QWidget* w : std::initializer_list<QWidget*>{editor.ListBox_Prifixs, editor.Label_Prifixs,
                                                      editor.PrefixEditBtn, editor.PrefixAddBtn,
                                                      editor.PrefixDeleteBtn, editor.PrefixUpBtn,
                                                      editor.PrefixDownBtn})
      QCOMPARE(w->isEnabled(), c.dx);
    QCOMPARE(editor.Edit_Hed->isEnabled(), !c.dx);
    QCOMPARE(editor.Label_Hed->isEnabled(), !c.dx);
  }

  // Shown: the number takes the focus, the first prefix is selected; leaving a DX number
  // with Enter passes over the reading, now disabled, to the place name. A click on a
  // label focuses its field.
  ui::PlaceEntryFields fields{"1001", "", "", {"JA", "JH"}};
  OnModal<ui::TEditJccJcg>([&](ui::TEditJccJcg&) {
    auto close = qScopeGuard([&] { editor.reject(); });
    QCOMPARE(editor.focusWidget(), static_cast<QWidget*>(editor.Edit_JccDxc));
    QCOMPARE(editor.ListBox_Prifixs->currentRow(), 0);
    QVERIFY(editor.Edit_Hed->isEnabled());
    editor.Edit_JccDxc->setText(QStringLiteral("BV"));
    QTest::keyClick(editor.Edit_JccDxc, Qt::Key_Return);
    QCOMPARE(editor.focusWidget(), static_cast<QWidget*>(editor.Edit_QTH));
    QVERIFY(!editor.Edit_Hed->isEnabled());
    QVERIFY(editor.ListBox_Prifixs->isEnabled());
    QTest::mouseClick(editor.Label_JccDxc, Qt::LeftButton);
    QCOMPARE(editor.focusWidget(), static_cast<QWidget*>(editor.Edit_JccDxc));
  });
  QVERIFY(!editor.Edit(fields));
  QCOMPARE(fields.Number, std::string("1001"));  // Cancel leaves the fields as they were
}

void EditJccJcgTest::PrefixesAreCleanedKeptOnceAndMoved() {
  FakePrompter prompter;
  ui::TEditJccJcg editor(prompter);
  ui::PlaceEntryFields fields{"VK9X", "", "", {"VK9X"}};
  OnModal<ui::TEditJccJcg>([&](ui::TEditJccJcg&) {
    auto close = qScopeGuard([&] { editor.reject(); });
    QListWidget* list = editor.ListBox_Prifixs;
    // Added before the selected one: "vk9 " is "VK".
    prompter.inputs = {std::string("vk9 ")};
    editor.PrefixAddBtn->click();
    QCOMPARE(Items(list), QStringList({"VK", "VK9X"}));
    QCOMPARE(list->currentRow(), 0);
    // Held already (without regard to case): selected, not added again.
    list->setCurrentRow(0);
    prompter.inputs = {std::string("vk9x")};
    editor.PrefixAddBtn->click();
    QCOMPARE(Items(list), QStringList({"VK", "VK9X"}));
    QCOMPARE(list->currentRow(), 1);
    // Edited: cleaned the same way; a text of digits alone leaves the prefix as it was;
    // Cancel as well.
    prompter.inputs = {std::string(" vk9n1 "), std::string("12"), std::nullopt};
    editor.PrefixEditBtn->click();
    QCOMPARE(Items(list), QStringList({"VK", "VK9N"}));
    editor.PrefixEditBtn->click();
    editor.PrefixEditBtn->click();
    QCOMPARE(Items(list), QStringList({"VK", "VK9N"}));
    // Moved up, then down again; nothing at the ends.
    editor.PrefixUpBtn->click();
    QCOMPARE(Items(list), QStringList({"VK9N", "VK"}));
    QCOMPARE(list->currentRow(), 0);
    editor.PrefixUpBtn->click();
    QCOMPARE(Items(list), QStringList({"VK9N", "VK"}));
    editor.PrefixDownBtn->click();
    editor.PrefixDownBtn->click();
    QCOMPARE(Items(list), QStringList({"VK", "VK9N"}));
    QCOMPARE(list->currentRow(), 1);
    // Deleted after the confirmation; Cancel keeps it.
    prompter.answers = {Answer::Cancel, Answer::Ok};
    editor.PrefixDeleteBtn->click();
    QCOMPARE(list->count(), 2);
    editor.PrefixDeleteBtn->click();
    QCOMPARE(Items(list), QStringList({"VK"}));
    QCOMPARE(list->currentRow(), 0);
    const auto texts = prompter.ShownUtf8();
    QCOMPARE(texts.back(), std::string("VK9Nを削除します。"));
    close.dismiss();
    QTest::keyClick(editor.Edit_JccDxc, Qt::Key_Return, Qt::ShiftModifier);
  });
  QVERIFY(editor.Edit(fields));
  QCOMPARE(fields.Prefixes, (std::vector<std::string>{"VK"}));
  QCOMPARE(fields.Number, std::string("VK9X"));
}

void EditJccJcgTest::NumberOfAJapanesePlaceIsUpperCasedOnClose() {
  FakePrompter prompter;
  ui::TEditJccJcg editor(prompter);
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {{"01001a", "01001A"}, {" 1001 ", "1001"}, {"vk9x", "vk9x"}};
  for (const Case& c : cases) {
    ui::PlaceEntryFields fields;
    OnModal<ui::TEditJccJcg>([&](ui::TEditJccJcg&) {
      editor.Edit_JccDxc->setText(QString::fromUtf8(c.typed));
      editor.Edit_QTH->setText(QStringLiteral("町"));
      editor.OKBtn->click();
    });
    QVERIFY(editor.Edit(fields));
    QCOMPARE(fields.Number, std::string(c.stored));
    QCOMPARE(text::Cp932ToUtf8(fields.PlaceName), std::string("町"));
  }
}

void EditJccJcgTest::EmptyNumberIsRefused() {
  FakePrompter prompter;
  ui::TEditJccJcg editor(prompter);
  ui::PlaceEntryFields fields;
  OnModal<ui::TEditJccJcg>([&](ui::TEditJccJcg&) {
    auto close = qScopeGuard([&] { editor.reject(); });
    editor.Edit_QTH->setText(QStringLiteral("町"));
    QTest::keyClick(editor.Edit_QTH, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(editor.isVisible());
    QCOMPARE(prompter.ShownUtf8(), std::vector<std::string>{"JCC･JCG･DXCCに入力されていません。"});
    QCOMPARE(prompter.shown.at(0).type, MsgType::Error);
  });
  QVERIFY(!editor.Edit(fields));
}

QTEST_MAIN(EditJccJcgTest)
#include "EditJccJcgTest.moc"
