// The small inputs: the area dialog's keys and kana-lock translation, the history of the
// input with a history, and the one-character place initial.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "entry/ui/TAreaInputDlg.h"
#include "entry/ui/TCallDateInput.h"
#include "entry/ui/TJccHedDlg.h"
#include "platform/ImeControl.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {
// Types text that has no key of its own on the test's keyboard (kana), one key event per
// character, as an input method or the kana lock hands it over.
void TypeText(QWidget* field, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}
}  // namespace

class SmallInputDlgsTest : public QObject {
  Q_OBJECT

 private slots:
  void AreaDialogShiftEnterAndEsc();
  void HistoryNewestFirstOnceEachAtMostTwenty();
  void PlaceInitialTakesOneFullWidthCharacter();
};

void SmallInputDlgsTest::AreaDialogShiftEnterAndEsc() {
  ui::TAreaInputDlg dlg;
  QVERIFY(!ui::ImeOpen(dlg.Edit1));
  OnNextModal([&](QWidget*) {
    QCOMPARE(dlg.windowTitle(), QStringLiteral("ﾌﾟﾘﾌｨｯｸｽ入力"));
    QTRY_VERIFY(dlg.Edit1->hasFocus());  // the focus comes with the activation, which may lag
    QCOMPARE(dlg.Edit1->selectedText(), QStringLiteral("JA"));
    // The kana lock on: the key of "ｱ" and "ﾁ" are 3 and a.
    TypeText(dlg.Edit1, QStringLiteral("ｱﾁ"));
    QTest::keyClick(dlg.Edit1, Qt::Key_Return, Qt::ShiftModifier);
  });
  QCOMPARE(dlg.AskArea(SJ("ﾌﾟﾘﾌｨｯｸｽ入力"), "JA"), std::optional<std::string>("3a"));

  OnNextModal([&](QWidget*) {
    QCOMPARE(dlg.windowTitle(), QStringLiteral("エリア入力"));
    QTest::keyClicks(dlg.Edit1, QStringLiteral("7K3X"));
    QCOMPARE(dlg.Edit1->text(), QStringLiteral("7K3"));  // at most 3 characters
    QTest::keyClick(dlg.Edit1, Qt::Key_Escape);
  });
  QCOMPARE(dlg.AskArea(SJ("エリア入力"), ""), std::optional<std::string>());
}

void SmallInputDlgsTest::HistoryNewestFirstOnceEachAtMostTwenty() {
  ui::TCallDateInput dlg;
  std::vector<std::string> full;
  for (int i = 0; i < 20; ++i) full.push_back("JA1A" + std::to_string(i));
  struct Case {
    std::vector<std::string> history;
    QString typed;
    bool ok;
    std::string value;
    std::vector<std::string> after;
  };
  std::vector<std::string> fullWithNew{"JA2ABCD"};
  fullWithNew.insert(fullWithNew.end(), full.begin(), full.end() - 1);
  std::vector<std::string> movedUp{"JA1A5"};
  for (const auto& h : full)
    if (h != "JA1A5") movedUp.push_back(h);
  const Case cases[] = {
      // a new entry goes on top of a full history and the oldest falls off; typing is upper
      // case and held to the length
      {full, QStringLiteral("ja2abcdef"), true, "JA2ABCD", fullWithNew},
      // an entry already listed moves up instead of being listed twice
      {full, QStringLiteral("ja1a5"), true, "JA1A5", movedUp},
      // Cancel changes nothing
      {full, QStringLiteral("JA3X"), false, "PRESET", full},
  };
  for (const Case& c : cases) {
    std::vector<std::string> history = c.history;
    std::string value = "PRESET";
    OnNextModal([&](QWidget*) {
      QCOMPARE(dlg.ComboBox1->count(), int(history.size()));
      QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("PRESET"));
      QVERIFY(dlg.ComboBox1->hasFocus());
      QTest::keyClicks(dlg.ComboBox1->lineEdit(), c.typed);
      QTest::keyClick(dlg.ComboBox1->lineEdit(), Qt::Key_Return,
                      c.ok ? Qt::ShiftModifier : Qt::NoModifier);
      if (!c.ok) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(dlg.AskWithHistory(SJ("ｺｰﾙｻｲﾝによる検索"), SJ("ｺｰﾙｻｲﾝ"), history, 7, value), c.ok);
    QCOMPARE(value, c.value);
    QCOMPARE(history, c.after);
  }
  QCOMPARE(dlg.Label1->text(), QStringLiteral("ｺｰﾙｻｲﾝ"));
}

void SmallInputDlgsTest::PlaceInitialTakesOneFullWidthCharacter() {
  ui::TJccHedDlg dlg;
  QCOMPARE(dlg.windowTitle(), QStringLiteral("地名（全角かな）"));
  QVERIFY(ui::ImeOpen(dlg.Edit1));
  OnNextModal([&](QWidget*) {
    QVERIFY(dlg.Edit1->hasFocus());
    TypeText(dlg.Edit1, QStringLiteral("かき"));
    QCOMPARE(dlg.Edit1->text(), QStringLiteral("か"));
    QTest::keyClick(dlg.Edit1, Qt::Key_Return, Qt::ShiftModifier);
  });
  QCOMPARE(dlg.AskInitial(), std::optional<std::string>(SJ("か")));
}

QTEST_MAIN(SmallInputDlgsTest)
#include "SmallInputDlgsTest.moc"
