// The column catalogue's cell texts and the shared column order with its stored form.
#include <QTest>

#include "logstore/TLogItem.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/LogColumns.h"

using namespace zurozi;

namespace {

std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

std::string Joined(const ColumnOrder& order) {
  std::string out;
  for (int n : order.Items()) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

std::string Numbers(int first, int last) {
  std::string out;
  for (int n = first; n <= last; ++n) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

TLogItem SampleRecord() {
  TLogItem r;
  r.RecNo = 1234;
  r.QslRoute = RouteManager;
  r.QslFlags = QslReceived | QslExcluded;
  r.QrpFlags = 0x2 | 0x4;  // his QRPp, my QRP
  r.Cross = "";
  r.Call = "JA1ABC";
  r.Stroke = "2";
  r.Date = "2024-01-05";
  r.StaTime = "09:30";
  r.JstUtc = "UZ";
  r.Freq = "7.05";
  r.EmType = "CW";
  r.HisName = SJ("山田");
  r.Rmks = SJ("備考テキスト");
  r.MyAnt = SJ("八木");
  return r;
}

}  // namespace

class LogColumnsTest : public QObject {
  Q_OBJECT

 private slots:
  void cellTextsOfTheCatalogue() {
    const TLogItem r = SampleRecord();
    struct Case {
      int column;
      const char* text;
    };
    const Case cases[] = {
        {0, "    1234"},       {1, "M"},            {2, " "},  // sent bit clear
        {3, "*"},              {4, "2024-01-05"},   {5, "09:30"},
        {6, "UTC"},            {7, "JA1ABC /2   "}, {10, "   7.05"},
        {11, "CW"},            {12, "山田"},        {20, "QRPp"},
        {21, "QRP "},          {26, "備考テキスト"}, {32, "八木"},
    };
    for (const Case& c : cases)
      QCOMPARE(QString::fromStdString(Utf8(LogColumnText(c.column, r))), QString::fromUtf8(c.text));

    TLogItem plain;
    plain.QslRoute = 7;  // a route with no letter
    QCOMPARE(LogColumnText(1, plain), std::string(" "));
    QCOMPARE(LogColumnText(6, plain), std::string("JST"));
    QCOMPARE(LogColumnText(20, plain), std::string("    "));
    plain.Freq = "1295.123";  // longer than seven: shown whole
    QCOMPARE(LogColumnText(10, plain), std::string("1295.123"));
  }

  void titlesAndTemplates() {
    QCOMPARE(Utf8(LogColumnAt(7).title), std::string("ｺｰﾙｻｲﾝ"));
    QCOMPARE(Utf8(LogColumnAt(26).title), std::string("備　　考"));
    QCOMPARE(Utf8(LogColumnAt(28).title), std::string("JCC/JCG"));
    QCOMPARE(LogColumnAt(7).widthTemplate, std::string("MMMMMMM/MMMM"));
    QCOMPARE(Utf8(LogColumnAt(25).widthTemplate), std::string("漢"));
    QCOMPARE(LogColumnAt(25).repeat, 60);
  }

  void storedOrder_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    const QString identity = QString::fromStdString(Numbers(0, 32));
    const QString moved = QString::fromStdString("0,7," + Numbers(1, 6) + "," + Numbers(8, 32));
    QTest::newRow("none") << "" << identity;
    QTest::newRow("32 items") << QString::fromStdString(Numbers(0, 31)) << identity;
    QTest::newRow("a rearrangement") << moved << moved;
    QTest::newRow("one number twice") << QString::fromStdString("0,0," + Numbers(2, 32)) << identity;
  }

  // The order as the settings file gives it to the views.
  void storedOrder() {
    QFETCH(QString, stored);
    QFETCH(QString, read);
    const std::string ini = stored.isEmpty() ? std::string()
                                             : SJ("[共通]\n順序=") + stored.toStdString() + "\n";
    ColumnOrder order;
    order.Move(3, 9);  // whatever was there before
    order.Read(ProfileFile::FromText("station.INI", ini));
    QCOMPARE(QString::fromStdString(Joined(order)), read);

    ProfileFile written = ProfileFile::FromText("station.INI", "");
    order.Write(written);
    ColumnOrder again;
    again.Read(written);
    QVERIFY(again == order);
  }

  void moves() {
    ColumnOrder order;
    order.Move(2, 5);
    QCOMPARE(Joined(order), "0,1,3,4,5,2," + Numbers(6, 32));
    order.Move(5, 2);
    QCOMPARE(Joined(order), Numbers(0, 32));
    order.Move(32, 0);
    QCOMPARE(Joined(order), "32," + Numbers(0, 31));
    order.Move(0, 33);  // outside: nothing
    order.Move(-1, 3);
    QCOMPARE(Joined(order), "32," + Numbers(0, 31));
    // A list that is not a whole order is not taken.
    QVERIFY(ColumnOrder({0, 1, 2}) == ColumnOrder());
  }

  void cellTextsByRow() {
    const TLogItem r = SampleRecord();
    ColumnOrder order;
    order.Move(26, 0);
    QCOMPARE(Utf8(LogCellText(0, 0, 5, nullptr, order)), std::string("備　　考"));
    QCOMPARE(Utf8(LogCellText(0, 3, 5, &r, order)), std::string("備考テキスト"));
    QCOMPARE(Utf8(LogCellText(0, 6, 5, nullptr, order)), std::string("新規追加"));
    QCOMPARE(LogCellText(1, 6, 5, nullptr, order), std::string());
    QCOMPARE(LogCellText(33, 3, 5, &r, order), std::string());
  }
};

QTEST_MAIN(LogColumnsTest)
#include "LogColumnsTest.moc"
