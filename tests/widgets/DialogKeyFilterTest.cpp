// The dialog keys of every dialog, as one table of key x focused control: Shift+Enter presses
// an enabled OK, Enter moves on (a focused push button is pressed), Esc presses an enabled
// Cancel; and a click on a label focuses its buddy.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/DialogKeyFilter.h"

using zurozi::ui::DialogKeyFilter;

namespace {

// A small dialog: a labelled field, a second field, a check box, a help button, OK, Cancel.
struct SmallDialog {
  // The widgets become the dialog's children once they are added to its layout, so the dialog
  // deletes them.
  QDialog dialog;
  QLabel* label = new QLabel(QStringLiteral("&Name"));
  QLineEdit* first = new QLineEdit;
  QLineEdit* second = new QLineEdit;
  QCheckBox* check = new QCheckBox(QStringLiteral("check"));
  QPushButton* help = new QPushButton(QStringLiteral("help"));
  QPushButton* ok = new QPushButton(QStringLiteral("OK"));
  QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"));
  int helpClicks = 0;

  // With allKeys false, only the label-click rule is installed and the key handling is left out.
  explicit SmallDialog(bool allKeys = true) {
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{label, first, second, check, help, ok, cancel})
      layout->addWidget(w);
    // The buddy is the second field, so when focus moves off the first field it can only be
    // because of the buddy.
    label->setBuddy(second);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, [this] { ++helpClicks; });
    if (allKeys)
      new DialogKeyFilter(&dialog, ok, cancel);
    else
      DialogKeyFilter::InstallLabelFocus(&dialog);
    // The dialog must be shown and active for setFocus and the key clicks to reach its controls.
    dialog.show();
    dialog.activateWindow();
  }
};

}  // namespace

class DialogKeyFilterTest : public QObject {
  Q_OBJECT
 private slots:
  void KeysByFocusedControl();
  void LabelClickFocusesItsBuddy();
};

void DialogKeyFilterTest::KeysByFocusedControl() {
  // Unchecked marks a case whose focus afterwards is not tested.
  enum Focus { First, Second, Check, Help, Unchecked };
  enum Outcome { Accepted, Rejected, Open };
  struct Case {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool okEnabled, cancelEnabled;
    Outcome outcome;
    Focus focusAfter;  // Unchecked: not looked at
    int helpClicks;
  };
  const Case cases[] = {
      {"Shift+Enter presses OK", First, Qt::Key_Return, Qt::ShiftModifier, true, true, Accepted, Unchecked, 0},
      {"Shift+Enter on the keypad", Check, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, true, true, Accepted, Unchecked, 0},
      {"Shift+Enter with OK disabled", First, Qt::Key_Return, Qt::ShiftModifier, false, true, Open, Unchecked, 0},
      {"Enter moves on from a field", First, Qt::Key_Return, Qt::NoModifier, true, true, Open,
       Second, 0},
      {"Enter moves on from a check box", Check, Qt::Key_Return, Qt::NoModifier, true, true, Open,
       Help, 0},
      {"Enter presses a focused button", Help, Qt::Key_Return, Qt::NoModifier, true, true, Open, Unchecked, 1},
      {"Esc presses Cancel", First, Qt::Key_Escape, Qt::NoModifier, true, true, Rejected, Unchecked, 0},
      {"Esc with Cancel disabled", Check, Qt::Key_Escape, Qt::NoModifier, true, false, Open, Unchecked, 0},
  };
  // Every case gets a fresh dialog, so one case's accept, reject or focus change cannot affect the
  // next.
  for (const Case& c : cases) {
    SmallDialog d;
    d.ok->setEnabled(c.okEnabled);
    d.cancel->setEnabled(c.cancelEnabled);
    const auto widget = [&d](Focus f) -> QWidget* {
      switch (f) {
        case First: return d.first;
        case Second: return d.second;
        case Check: return d.check;
        case Help: return d.help;
        default: return nullptr;
      }
    };
    QWidget* focus = widget(c.focus);
    focus->setFocus();
    // No case may toggle the check box, even Enter while it has focus, where focus moves on to
    // Help instead.
    const bool checkedBefore = d.check->isChecked();
    QTest::keyClick(focus, c.key, c.modifiers);
    // A still-visible dialog is Open; otherwise result() tells accept from reject. For example,
    // Esc triggers Cancel, reject hides the dialog, and the case reads Rejected.
    const Outcome outcome = d.dialog.isVisible() ? Open
                            : d.dialog.result() == QDialog::Accepted ? Accepted
                                                                    : Rejected;
    QVERIFY2(outcome == c.outcome, c.name);
    QVERIFY2(d.check->isChecked() == checkedBefore, c.name);
    // Only the case that focuses Help expects a click; in all other cases Enter must not press it.
    QVERIFY2(d.helpClicks == c.helpClicks, c.name);
    if (c.focusAfter != Unchecked) QVERIFY2(d.dialog.focusWidget() == widget(c.focusAfter), c.name);
  }
}

void DialogKeyFilterTest::LabelClickFocusesItsBuddy() {
  // The click works the same with the full filter and with the label rule alone.
  for (bool allKeys : {true, false}) {
    SmallDialog d(allKeys);
    d.first->setFocus();
    QTest::mouseClick(d.label, Qt::LeftButton);
    QCOMPARE(d.dialog.focusWidget(), static_cast<QWidget*>(d.second));
  }
  // With the label rule alone, Enter keeps its usual meaning: the dialog's own handling.
  SmallDialog d(false);
  d.first->setFocus();
  QTest::keyClick(d.first, Qt::Key_Return);
  // Focus stays on the first field, so Enter did not move on.
  QCOMPARE(d.dialog.focusWidget(), static_cast<QWidget*>(d.first));
}

QTEST_MAIN(DialogKeyFilterTest)
#include "DialogKeyFilterTest.moc"
