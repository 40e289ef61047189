// The card counter panel of the status bar holds its whole text in any font.
#include <QLabel>
#include <QTest>

#include "app/MainStatusBar.h"

using zurozi::ui::MainStatusBar;

class MainStatusBarTest : public QObject {
  Q_OBJECT
 private slots:
  void CounterPanelFitsItsTextInTheFont_data();
  void CounterPanelFitsItsTextInTheFont();
};

void MainStatusBarTest::CounterPanelFitsItsTextInTheFont_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("count");
  QTest::newRow("9 pt") << 9 << 1099;
  QTest::newRow("14 pt") << 14 << 1099;
  QTest::newRow("28 pt, seven digits") << 28 << 1000000;
}

void MainStatusBarTest::CounterPanelFitsItsTextInTheFont() {
  QFETCH(int, points);
  QFETCH(int, count);
  MainStatusBar bar;
  bar.resize(1200, 40);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  bar.ShowCardCounter(count);
  QFont font = bar.font();
  font.setPointSize(points);
  bar.setFont(font);  // the main window's font reaches its status bar this way
  auto* counter = bar.findChild<QLabel*>(QStringLiteral("CardCounter"));
  QVERIFY(counter);
  // The whole text fits inside the panel's frame.
  const int needed = QFontMetrics(font).horizontalAdvance(bar.CounterText());
  QTRY_VERIFY2(needed <= counter->contentsRect().width(),
               qPrintable(QStringLiteral("needs %1, has %2").arg(needed)
                              .arg(counter->contentsRect().width())));
  QVERIFY(bar.CounterWidth() >= MainStatusBar::kCounterWidth);
  // A smaller font gives the room back, down to the least width.
  font.setPointSize(6);
  bar.setFont(font);
  QTRY_COMPARE(bar.CounterWidth(), MainStatusBar::kCounterWidth);
}

QTEST_MAIN(MainStatusBarTest)
#include "MainStatusBarTest.moc"
