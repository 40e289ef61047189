// The standard message and input boxes: the input box's buttons worded as the message
// boxes', and long Japanese messages that never end a line between a number and its counter.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include "app/QtPrompter.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::OnNextModal;

namespace {

QStringList ButtonTexts(QWidget* dialog) {
  QStringList texts;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text();
  texts.sort();
  return texts;
}

// The line of the laid-out text that holds the character at `position`.
int LineOf(const QTextLayout& layout, int position) {
  return layout.lineForTextPosition(position).lineNumber();
}

}  // namespace

class QtPrompterTest : public QObject {
  Q_OBJECT
 private slots:
  void InputBoxButtonsAreWordedAsTheMessageBoxes() {
    QtPrompter prompter;
    QStringList messageButtons, inputButtons;
    OnNextModal([&](QWidget* modal) {
      messageButtons = ButtonTexts(modal);
      static_cast<QDialog*>(modal)->reject();
    });
    prompter.message(MsgType::Confirmation, MsgButtons::OkCancel, SJ("開始しますか？"));
    OnNextModal([&](QWidget* modal) {
      inputButtons = ButtonTexts(modal);
      auto* box = qobject_cast<QInputDialog*>(modal);
      QVERIFY(box);
      QCOMPARE(box->textValue(), QStringLiteral("JA1"));
      box->setTextValue(QStringLiteral("JA1ZZZ"));
      box->accept();
    });
    QCOMPARE(prompter.input(SJ("ｺｰﾙｻｲﾝ"), SJ("ｺｰﾙｻｲﾝ"), "JA1"), std::optional<std::string>("JA1ZZZ"));
    QCOMPARE(inputButtons, messageButtons);
    QVERIFY(inputButtons.contains(QStringLiteral("ｷｬﾝｾﾙ")));

    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(prompter.input(SJ("ｺｰﾙｻｲﾝ"), SJ("ｺｰﾙｻｲﾝ"), ""), std::nullopt);
  }

  // The damaged-log message laid out at every width a box may give it.
  void NumbersStayOnTheLineOfTheirCounters() {
    const std::string message =
        SJ("JA1ZZZ.RVK は壊れています。\r\n123456 バイト目で読み込みを中止しました（読み込んだ交信 "
           "998 件）。\r\nCSVの 12行目で取り込みを中止しました。");
    const QString shown = QtPrompter::DisplayText(message);
    // Only the blanks and joins differ from the message itself.
    QString plain = shown;
    plain.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
    QCOMPARE(plain, QString::fromStdString(text::Cp932ToUtf8(message)).replace("\r\n", "\n"));

    struct Pair {
      const char* number;
      const char* counter;
    } pairs[] = {{"123456", "バ"}, {"998", "件"}, {"12", "行"}};
    QString paragraphs = shown;
    paragraphs.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(paragraphs, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);  // as a message box's label wraps
    layout.setTextOption(option);
    for (int width = 60; width <= 700; width += 3) {
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
      layout.endLayout();
      for (const Pair& p : pairs) {
        // The number, whatever joins it to its counter in the text shown.
        const QRegularExpression pair(QStringLiteral("(?<![0-9])%1[ \\x{00A0}\\x{2060}]?%2")
                                          .arg(QString::fromUtf8(p.number), QString::fromUtf8(p.counter)));
        const QRegularExpressionMatch found = pair.match(shown);
        QVERIFY(found.hasMatch());
        const int at = found.capturedStart(), counter = found.capturedEnd() - 1;
        QVERIFY2(LineOf(layout, at) == LineOf(layout, counter),
                 qPrintable(QStringLiteral("%1 at width %2").arg(p.number).arg(width)));
      }
    }
  }
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
