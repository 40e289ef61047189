// The list editor: its buttons, keys and drag and drop on a pick list, items cut to the
// field's length, the entry form's use of it through the entry dialogs, and the input-order
// use that only reorders.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "entry/FieldCatalogue.h"
#include "entry/ui/QtEntryDialogs.h"
#include "platform/ImeControl.h"
#include "support/ui/GuiActions.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"
#include "views/ui/TListViewDlg.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

// Keeps the text each input box was preset with, and whether the input method was open in
// the box's field when it took the focus.
class RecordingPrompter : public FakePrompter {
 public:
  std::vector<std::string> presets;
  std::vector<bool> imeOpen;
  bool startOpen = true;  // the field's state before it takes the focus
  std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                   const std::string& text) override {
    presets.push_back(text);
    QLineEdit field;
    ui::SetImeOpen(&field, startOpen);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&field, &focus);
    imeOpen.push_back(ui::ImeOpen(&field));
    return FakePrompter::input(caption, prompt, text);
  }
};

std::vector<std::string> Sj(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(text::Utf8ToCp932(s));
  return out;
}

QPoint RowCenter(const QListWidget* list, int row) {
  return list->visualItemRect(list->item(row)).center();
}

}  // namespace

class ListViewDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void ButtonsAndKeysEditThePickList();
  void DragAndDropMovesAnItem();
  void EditedListComesBackOnOkAndOnCancel();
  void InputOrderOnlyReorders();
};

void ListViewDlgTest::ButtonsAndKeysEditThePickList() {
  RecordingPrompter prompter;
  ui::TListViewDlg dlg(prompter);
  dlg.EditItems(SJ("当方ｱﾝﾃﾅ"), Sj({"GP", "八木"}), 1);
  dlg.SetItemMaxLength(60);
  QCOMPARE(dlg.ItemMaxLength(), 40);  // never more than 40
  QVERIFY(ShowOnScreen(dlg, {500, 400}));
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QVERIFY(dlg.ListBox1->hasFocus());

  const std::string a38(38, 'A'), a39(39, 'A');
  // Insert adds before the selected item, cut to 40 bytes without half a character:
  // 38 letters + 漢 fit, 39 letters + 漢 lose the 漢.
  prompter.inputs = {a38 + SJ("漢字"), std::nullopt};
  QTest::keyClick(dlg.ListBox1, Qt::Key_Insert);
  QCOMPARE(dlg.Items(), (std::vector<std::string>{SJ("GP"), a38 + SJ("漢"), SJ("八木")}));
  QCOMPARE(dlg.Selected(), 1);
  QTest::keyClick(dlg.OKBtn, Qt::Key_Insert);  // any control: a cancelled box adds nothing
  QCOMPARE(dlg.Items().size(), std::size_t(3));

  // Copy is preset with the selected item; edit replaces without trimming.
  prompter.inputs = {a39 + SJ("漢"), SJ(" ダイポール ")};
  dlg.CopyBtn->click();
  QCOMPARE(prompter.presets.back(), a38 + SJ("漢"));
  QCOMPARE(dlg.Items()[1], a39);
  dlg.EditBtn->click();
  QCOMPARE(dlg.Items()[1], SJ(" ダイポール "));
  QCOMPARE(prompter.imeOpen, (std::vector<bool>{false, false, false, false}));  // UseIme is off

  // Up and down stop at the ends.
  dlg.ListBox1->setCurrentRow(0);
  dlg.UpBtn->click();
  QCOMPARE(dlg.Selected(), 0);
  dlg.DownBtn->click();
  QCOMPARE(dlg.Items()[1], SJ("GP"));
  QCOMPARE(dlg.Selected(), 1);

  // Delete asks first; the same place, or the last item, is selected afterwards.
  prompter.answers = {Answer::Cancel, Answer::Ok};
  QTest::keyClick(dlg.ListBox1, Qt::Key_Delete);
  QCOMPARE(dlg.Items().size(), std::size_t(4));
  QCOMPARE(prompter.ShownUtf8().back(), "GP を削除します。");
  dlg.ListBox1->setCurrentRow(3);
  QTest::keyClick(dlg.ListBox1, Qt::Key_Delete);
  QCOMPARE(dlg.Items().size(), std::size_t(3));
  QCOMPARE(dlg.Selected(), 2);

  // Copy with nothing selected copies the first item, to the end.
  dlg.ListBox1->setCurrentRow(-1);
  prompter.inputs = {std::string("X")};
  dlg.CopyBtn->click();
  QCOMPARE(prompter.presets.back(), dlg.Items()[0]);
  QCOMPARE(dlg.Items().back(), std::string("X"));

  // With one item left, moving is off; with none, editing too.
  for (int i = dlg.ListBox1->count() - 1; i > 0; --i) delete dlg.ListBox1->takeItem(i);
  dlg.hide();
  QVERIFY(ShowOnScreen(dlg, {500, 400}));
  QVERIFY(!dlg.UpBtn->isEnabled() && !dlg.DownBtn->isEnabled() && dlg.EditBtn->isEnabled());
}

void ListViewDlgTest::DragAndDropMovesAnItem() {
  FakePrompter prompter;
  ui::TListViewDlg dlg(prompter);
  dlg.EditItems("Freq", {"1.9", "3.5", "7.", "14."}, 0);
  QVERIFY(ShowOnScreen(dlg, {500, 400}));
  QListWidget* list = dlg.ListBox1;
  Drag(list->viewport(), RowCenter(list, 0), RowCenter(list, 2));
  QCOMPARE(dlg.Items(), (std::vector<std::string>{"3.5", "7.", "1.9", "14."}));
  QCOMPARE(dlg.Selected(), 2);
  // Below the last item: to the end.
  Drag(list->viewport(), RowCenter(list, 0), {10, list->viewport()->height() - 3});
  QCOMPARE(dlg.Items(), (std::vector<std::string>{"7.", "1.9", "14.", "3.5"}));
  QCOMPARE(dlg.Selected(), 3);
}

void ListViewDlgTest::EditedListComesBackOnOkAndOnCancel() {
  RecordingPrompter prompter;
  prompter.startOpen = false;
  FakeWaitBox wait;
  QWidget parent;
  ui::QtEntryDialogs dialogs(prompter, wait, &parent);
  ui::TListViewDlg& dlg = dialogs.ListEditor();

  // Cancelled after an addition: the addition, cut to the field's 12 bytes and then
  // trimmed, is kept; nothing is picked. The item was typed with the input method open.
  PickListEdit edit{SJ("周波数"), {"7.", "14."}, 1, 12, true};
  prompter.inputs = {std::string("  21.0123456789012")};
  OnNextModal([&](QWidget*) {
    QCOMPARE(dlg.windowTitle(), QStringLiteral("周波数"));
    QCOMPARE(dlg.Selected(), 1);
    dlg.AddBtn->click();
    QTest::keyClick(dlg.ListBox1, Qt::Key_Escape);
  });
  QVERIFY(!dialogs.EditList(edit));
  QCOMPARE(edit.items, (std::vector<std::string>{"7.", "21.0123456", "14."}));
  QCOMPARE(edit.selected, 1);
  QCOMPARE(prompter.imeOpen, std::vector<bool>{true});

  // A double-click picks the item.
  OnNextModal([&](QWidget*) {
    const QPoint at = RowCenter(dlg.ListBox1, 2);
    QTest::mouseClick(dlg.ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dlg.ListBox1->viewport(), Qt::LeftButton, {}, at);
  });
  QVERIFY(dialogs.EditList(edit));
  QCOMPARE(edit.selected, 2);
}

void ListViewDlgTest::InputOrderOnlyReorders() {
  FakePrompter prompter;
  ui::TListViewDlg dlg(prompter);
  std::vector<std::string> captions;
  std::vector<int> order;
  for (int field = 0; field < kFieldCount; ++field) {
    captions.push_back(FieldCaption(field));
    order.insert(order.begin(), field);  // 36 .. 0
  }
  dlg.EditOrder(SJ("データ入力の順序"), captions, order);
  QVERIFY(ShowOnScreen(dlg, {500, 600}));
  QVERIFY(dlg.ReorderOnly());
  QVERIFY(!dlg.AddBtn->isVisible() && !dlg.DeleteBtn->isVisible() && !dlg.CopyBtn->isVisible());
  QCOMPARE(dlg.EditBtn->text(), QStringLiteral("ﾃﾞﾌｫﾙﾄ(&D)"));
  QCOMPARE(dlg.Order().front(), 36);

  // No key adds or deletes, a double-click does not close, and moving works.
  QTest::keyClick(dlg.ListBox1, Qt::Key_Insert);
  QTest::keyClick(dlg.ListBox1, Qt::Key_Delete);
  QTest::mouseDClick(dlg.ListBox1->viewport(), Qt::LeftButton, {}, RowCenter(dlg.ListBox1, 0));
  QVERIFY(dlg.isVisible());
  QVERIFY(prompter.shown.empty());
  QCOMPARE(dlg.ListBox1->count(), kFieldCount);
  dlg.ListBox1->setCurrentRow(0);
  dlg.DownBtn->click();
  QCOMPARE(dlg.Order()[0], 35);
  QCOMPARE(dlg.Order()[1], 36);

  // "ﾃﾞﾌｫﾙﾄ(&D)" lists 0 to 36 again: "コールサイン" first, "相互運用" last.
  dlg.EditBtn->click();
  std::vector<int> numbers(kFieldCount);
  for (int i = 0; i < kFieldCount; ++i) numbers[static_cast<std::size_t>(i)] = i;
  QCOMPARE(dlg.Order(), numbers);
  QCOMPARE(text::Cp932ToUtf8(dlg.Items().front()), std::string("コールサイン"));
  QCOMPARE(text::Cp932ToUtf8(dlg.Items().back()), std::string("相互運用"));
  QCOMPARE(dlg.Selected(), 0);
}

QTEST_MAIN(ListViewDlgTest)
#include "ListViewDlgTest.moc"
