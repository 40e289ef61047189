// One copy per name: the second claim fails and asks the holder to come forward; another
// name is free; the name is free again once the holder is gone.
#include <QSignalSpy>
#include <QTest>

#include "platform/SingleInstance.h"
#include "support/TempDir.h"

using namespace zurozi;
using namespace zurozi::testing;

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void SecondClaimAsksTheFirstToComeForward();
};

void SingleInstanceTest::SecondClaimAsksTheFirstToComeForward() {
  TempDir dir;
  const QString scope = QString::fromStdString(dir.path());
  auto first = std::make_unique<ui::SingleInstance>(scope);
  QSignalSpy forward(first.get(), &ui::SingleInstance::BringForwardRequested);
  QVERIFY(first->Claim(QStringLiteral("JA1ZZZ-REZEZA98")));

  ui::SingleInstance second(scope);
  QVERIFY(!second.Claim(QStringLiteral("JA1ZZZ-REZEZA98")));
  QVERIFY(!second.Held());
  QVERIFY(forward.wait(5000));

  ui::SingleInstance other(scope);
  QVERIFY(other.Claim(QStringLiteral("JA1YYY-REZEZA98")));
  // Names that differ only in characters a file name cannot hold stay apart.
  ui::SingleInstance slash(scope), colon(scope);
  QVERIFY(slash.Claim(QStringLiteral("JA1/ZZZ")));
  QVERIFY(colon.Claim(QStringLiteral("JA1:ZZZ")));

  first.reset();
  ui::SingleInstance third(scope);
  QVERIFY(third.Claim(QStringLiteral("JA1ZZZ-REZEZA98")));
}

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
