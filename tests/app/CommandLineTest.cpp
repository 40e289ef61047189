// The command line: "-C"/"/C" with the call sign, the usage cases, and the end of reading.
#include <QTest>

#include "app/CommandLine.h"

using namespace zurozi::ui;

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void Cases();
};

void CommandLineTest::Cases() {
  struct Case {
    QStringList args;
    bool acceptable;
    const char* call;
  } cases[] = {
      {{}, true, ""},
      {{"-cja1zzz"}, true, "ja1zzz"},
      {{"/CJR2AAA"}, true, "JR2AAA"},
      {{"-C", "JA1ZZZ"}, true, "JA1ZZZ"},        // the call sign as the next argument
      {{"-cJA1ZZZ", "-cJR2AAA"}, true, "JR2AAA"},  // read while options follow
      {{"JA1ZZZ", "-x"}, true, ""},              // a plain first argument ends the reading
      {{"-cJA1ZZZ", "rest", "-x"}, true, "JA1ZZZ"},
      {{"-x"}, false, ""},
      {{"/Q"}, false, ""},
      {{"-"}, false, ""},
      {{"?"}, false, ""},
      {{"?-cJA1ZZZ"}, false, ""},
      {{"-cJA1ZZZ", "-d"}, false, ""},
  };
  for (const Case& c : cases) {
    const CommandLine parsed = ParseCommandLine(c.args);
    const QByteArray label = c.args.join(QLatin1Char(' ')).toUtf8();
    QVERIFY2(parsed.acceptable == c.acceptable, label.constData());
    if (c.acceptable) QVERIFY2(parsed.ownCall == c.call, label.constData());
  }
}

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
