// The CSV line: quoting on export, the reading rules, the coded fields and the round trip.
#include <gtest/gtest.h>

#include "ExchangeFixtures.h"
#include "logstore/CsvLine.h"
#include "text/CommaText.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

std::string LineOf(const TLogItem& r) {
  std::string out;
  AppendCsvLine(out, r);
  return out;
}

TLogItem Read(std::string_view line) {
  TLogItem r;
  ReadCsvLine(line, r);
  return r;
}

TEST(CsvLine, AFullRecordComesBackWithoutMemoAndCards) {
  TLogItem original = testing::FilledContact();
  original.QslFlags |= QslExcluded | 0x0100;  // bits other than 0 to 2 are not carried
  const std::string line = LineOf(original);
  ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
  TLogItem back = Read(std::string_view(line).substr(0, line.size() - 2));
  back.Normalize();

  TLogItem expected;
  expected.CopyFrom(original);
  expected.Memo.clear();
  expected.QslCards = TQSL_List();
  expected.QslFlags &= 0x0007;
  EXPECT_TRUE(back.SameData(expected));
  EXPECT_EQ(back.Rmks, original.Rmks);  // a comma and double quotes inside survive
}

TEST(CsvLine, EveryNonEmptyFieldIsQuotedAndEmptyOnesAreNothing) {
  TLogItem r;
  r.Call = "JA1ABC";
  r.Rmks = "say \"hi\", bye";
  const std::string line = LineOf(r);
  EXPECT_EQ(line, ",\"JA1ABC\"" + std::string(18, ',') + ",\"say \"\"hi\"\", bye\"" +
                      std::string(6, ',') + ",\"    \",\"    \",\"J\",\" \",\" \",\" \",,\r\n");
  std::vector<std::string> fields = text::SplitCommaText(line.substr(0, line.size() - 2));
  ASSERT_EQ(fields.size(), 35u);
  EXPECT_EQ(fields[0], "");
  EXPECT_EQ(fields[1], "JA1ABC");
  EXPECT_EQ(fields[20], "say \"hi\", bye");
  EXPECT_EQ(fields[27], "    ");
  EXPECT_EQ(fields[29], "J");
  EXPECT_EQ(fields[30], " ");
  // An empty Cross at the start gives a leading comma; an empty CalledBy a trailing one.
  EXPECT_EQ(line.front(), ',');
  EXPECT_EQ(line.substr(line.size() - 3), ",\r\n");
}

TEST(CsvLine, CodedFieldsOnExport) {
  TLogItem r;
  r.QrpFlags = 0x1 | 0x2 | 0x8;  // his QRP and QRPp: QRPp wins; my QRPp
  r.QslRoute = RouteManager;
  r.QslFlags = QslReceived | QslExcluded;
  std::vector<std::string> f = text::SplitCommaText(LineOf(r));
  EXPECT_EQ(f[27], "QRPp");
  EXPECT_EQ(f[28], "QRPp");
  EXPECT_EQ(f[29], "M");  // the route alone, never P
  EXPECT_EQ(f[30], " ");
  EXPECT_EQ(f[31], "*");
  EXPECT_EQ(f[32], "*");
}

TEST(CsvLine, CodedFieldsOnImport) {
  struct Case {
    const char* tail;  // fields 28 to 33
    std::uint16_t qrp, route, flags;
  } cases[] = {
      {"qrp,QRPP,d,*,,", 0x1 | 0x8, RouteDirect, QslSent},
      {"QRPp, qrp ,M,,x,", 0x2 | 0x4, RouteManager, QslReceived},
      {"QRPX,,N,,,*", 0, RouteNoQsl, QslExcluded},
      {",,p,,,", 0, RouteJarl, QslExcluded},  // P: JARL and excluded
      {",,Jx,,,", 0, RouteJarl, 0},
      {"", 0, RouteJarl, 0},
  };
  const std::string head = ",,,,,,,,,,,,,,,,,,,,,,,,,,,";  // fields 1 to 27, empty
  for (const Case& c : cases) {
    TLogItem r = Read(head + c.tail);
    EXPECT_EQ(r.QrpFlags, c.qrp) << c.tail;
    EXPECT_EQ(r.QslRoute, c.route) << c.tail;
    EXPECT_EQ(r.QslFlags, c.flags) << c.tail;
  }
}

TEST(CsvLine, ZoneFieldCountsByItsFirstLetter) {
  const std::pair<const char*, const char*> cases[] = {
      {"U", "U"}, {"z", "U"}, {"UTC", "U"}, {"uz", "U"}, {"J", "J"}, {"", "J"}, {"X", "J"}};
  for (const auto& [field, zone] : cases) {
    std::string line = ",,,,,,,,,,,,,,,,";  // fields 1 to 16
    line += std::string("\"") + field + "\"";
    EXPECT_EQ(Read(line).JstUtc, zone) << field;
  }
}

TEST(CsvLine, ReadingRules) {
  // Unquoted blanks separate fields and shift the rest; leading control bytes are skipped;
  // fields are trimmed of half- and full-width blanks; missing fields are empty; fields
  // beyond 35 are ignored.
  TLogItem r = Read("\t KH6 JA1ABC,2");
  EXPECT_EQ(r.Cross, "KH6");
  EXPECT_EQ(r.Call, "JA1ABC");
  EXPECT_EQ(r.Stroke, "2");
  EXPECT_EQ(r.Date, "");

  r = Read(SJ("\"\u3000JA1ABC \" , \"\"\"q\"\"\""));
  EXPECT_EQ(r.Cross, "JA1ABC");
  EXPECT_EQ(r.Call, "\"q\"");

  std::string many;
  for (int i = 1; i <= 40; ++i) many += "F" + std::to_string(i) + ",";
  r = Read(many);
  EXPECT_EQ(r.CalledBy, "F35");
  EXPECT_EQ(r.CardRmks, "F34");
}

}  // namespace
}  // namespace zurozi

namespace zurozi {
namespace {

TEST(CsvLine, ADamagedFieldEndingInHalfACharacterStillWritesALineThatReadsBack) {
  TLogItem r;
  r.Call = "JA1ABC\x93";  // the first byte of a double-byte character, alone at the end
  r.Cross = "\x93";
  std::string line;
  AppendCsvLine(line, r);
  TLogItem back;
  ReadCsvLine(std::string_view(line).substr(0, line.size() - 2), back);
  EXPECT_EQ(back.Cross, "");
  EXPECT_EQ(back.Call, "JA1ABC");
  EXPECT_EQ(text::SplitCommaText(line).size(), 35u);

  // Read from a damaged line, such a field loses its half character and then its blanks, so
  // that it writes back and reads back the same.
  TLogItem damaged;
  ReadCsvLine("\"!\xEF\" \xEF", damaged);
  EXPECT_EQ(damaged.Cross, "!\xEF\"");
  std::string out;
  AppendCsvLine(out, damaged);
  TLogItem again;
  ReadCsvLine(std::string_view(out).substr(0, out.size() - 2), again);
  EXPECT_EQ(again.Cross, damaged.Cross);
}

}  // namespace
}  // namespace zurozi
