// The HAMLOG line: its 200 columns, the remarks layout, the two-digit years and the round
// trip of the fields it carries.
#include <gtest/gtest.h>

#include "ExchangeFixtures.h"
#include "logstore/HamlogLine.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// The current year for reading two-digit years: 00 to 26 become 2000 to 2026, and 27 to 99 become
// 1927 to 1999.
constexpr int kYear = 2026;

// Every written line is kHamlogLineWidth bytes plus CR LF; the helper checks both and returns the
// line without its end.
std::string LineOf(const TLogItem& r) {
  std::string out;
  AppendHamlogLine(out, r);
  EXPECT_EQ(out.size(), kHamlogLineWidth + 2);
  EXPECT_EQ(out.substr(kHamlogLineWidth), "\r\n");
  return out.substr(0, kHamlogLineWidth);
}

TLogItem Read(std::string_view line) {
  TLogItem r;
  ReadHamlogLine(line, r, kYear);
  return r;
}

// Columns first to last, 1-based as the format counts them.
std::string Cols(const std::string& line, std::size_t first, std::size_t last) {
  // Column c is index c - 1, so columns 8 to 10 are substr(7, 3).
  return line.substr(first - 1, last - first + 1);
}

TEST(HamlogLine, ColumnsOfAFullRecord) {
  const TLogItem r = testing::FilledContact();
  const std::string line = LineOf(r);
  EXPECT_EQ(Cols(line, 1, 7), "JA1ABC ");
  EXPECT_EQ(Cols(line, 8, 10), "KH6");  // Cross then Stroke, cut at 3
  EXPECT_EQ(Cols(line, 11, 16), "100101");
  EXPECT_EQ(Cols(line, 17, 22), "PM95VQ");
  EXPECT_EQ(Cols(line, 23, 29), "7.025  ");
  EXPECT_EQ(Cols(line, 30, 32), "CW ");
  EXPECT_EQ(Cols(line, 33, 44), SJ("山田太郎") + "    ");
  EXPECT_EQ(Cols(line, 45, 47), "D**");
  EXPECT_EQ(Cols(line, 48, 53), "240312");
  EXPECT_EQ(Cols(line, 54, 57), "1230");
  EXPECT_EQ(Cols(line, 58, 58), "U");
  EXPECT_EQ(Cols(line, 59, 64), "599579");
  EXPECT_EQ(text::TrimSpaces(Cols(line, 65, 92)), SJ("東京都千代田区"));
  // The first remarks hold my QTH between % signs, then the remarks; the second remarks hold the
  // manager after @.
  EXPECT_EQ(text::TrimSpaces(Cols(line, 93, 146)), "%" + r.MyQTH + "%" + r.Rmks);
  EXPECT_EQ(text::TrimSpaces(Cols(line, 147, 200)), "@JA1XYZ");
}

TEST(HamlogLine, LongFieldsAreCutAtTheirWidthInBytes) {
  TLogItem r;
  r.Call = "JA1ABCDEF";
  r.HisName = SJ("あいうえおかきくけこ");  // 20 bytes into 12
  r.Rmks = std::string(60, 'x');
  r.Manager = "JA1XYZ";
  const std::string line = LineOf(r);
  EXPECT_EQ(Cols(line, 1, 7), "JA1ABCD");
  // Six two-byte characters fill the 12 bytes exactly.
  EXPECT_EQ(Cols(line, 33, 44), SJ("あいうえおか"));
  EXPECT_EQ(Cols(line, 93, 146), std::string(54, 'x'));
  // A record left at its defaults writes J in column 45 and in column 58, with the date and time
  // columns blank.
  EXPECT_EQ(Cols(line, 45, 58), "J   " + std::string(9, ' ') + "J");  // empty date and time
}

TEST(HamlogLine, FieldsItCarriesComeBack) {
  TLogItem original = testing::FilledContact();
  original.Cross.clear();  // the format has one place for both
  TLogItem back = Read(LineOf(original));
  back.Normalize();
  for (auto m : {&TLogItem::Call, &TLogItem::Stroke, &TLogItem::JCCG, &TLogItem::Grid,
                 &TLogItem::Freq, &TLogItem::EmType, &TLogItem::HisName, &TLogItem::Date,
                 &TLogItem::StaTime, &TLogItem::JstUtc, &TLogItem::HisRst, &TLogItem::MyRst,
                 &TLogItem::HisQTH, &TLogItem::MyQTH, &TLogItem::Rmks, &TLogItem::Manager})
    EXPECT_EQ(back.*m, original.*m);
  EXPECT_EQ(back.QslRoute, original.QslRoute);
  // Route Direct and both the sent and received flags survive the QSL columns.
  EXPECT_EQ(back.QslFlags, original.QslFlags);
  // Not carried: they come back empty.
  for (auto m : {&TLogItem::Cross, &TLogItem::HisHome, &TLogItem::HisRig, &TLogItem::HisAnt,
                 &TLogItem::MyRig, &TLogItem::MyAnt, &TLogItem::EndTime, &TLogItem::OutPut,
                 &TLogItem::CardRmks, &TLogItem::CalledBy, &TLogItem::Memo})
    EXPECT_TRUE((back.*m).empty());
  EXPECT_EQ(back.QrpFlags, 0);
}

TEST(HamlogLine, ExcludedRecordGoesOutAsPAndComesBackJarlExcluded) {
  TLogItem r;
  r.Call = "JA1ABC";
  r.QslRoute = RouteDirect;
  r.QslFlags = QslExcluded;
  const std::string line = LineOf(r);
  // Index 44 is column 45. The excluded record goes out as P, and P reads back as route JARL, not
  // the Direct it had.
  EXPECT_EQ(line[44], 'P');
  TLogItem back = Read(line);
  EXPECT_EQ(back.QslRoute, RouteJarl);
  EXPECT_EQ(back.QslFlags, QslExcluded);
}

TEST(HamlogLine, TwoDigitYearsAreTheLatestNotInTheFuture) {
  const std::pair<const char*, const char*> cases[] = {
      {"050312", "2005-03-12"}, {"000101", "2000-01-01"}, {"261231", "2026-12-31"},
      {"270101", "1927-01-01"}, {"991231", "1999-12-31"},
      {"      ", "19--"},      // blank: not a date, the import stops at it
      {"ab0312", "19ab-03-12"},
  };
  for (const auto& [cols, date] : cases) {
    std::string line(kHamlogLineWidth, ' ');
    // Index 47 is column 48, the first of the six date columns.
    line.replace(47, 6, cols);
    EXPECT_EQ(Read(line).Date, date) << cols;
  }
  // A two-digit year is the latest year with those digits that is not after the current one. In
  // 2100, 99 is 2099 and 00 is 2100.
  EXPECT_EQ(FullYearOf(26, 2026), 2026);
  EXPECT_EQ(FullYearOf(27, 2026), 1927);
  EXPECT_EQ(FullYearOf(99, 2100), 2099);
  EXPECT_EQ(FullYearOf(0, 2100), 2100);
}

TEST(HamlogLine, RemarksGiveLocationManagerAndRemarks) {
  struct Case {
    const char* remarks1;
    const char* remarks2;
    const char* myQth;
    const char* rmks;
    const char* manager;
  } cases[] = {
      {"%Nagano%QRP", "@JA1XYZ", "Nagano", "QRP", "JA1XYZ"},
      {"QRP %Nagano", "", "Nagano", "QRP ", ""},           // no second %: to the end
      {"before %X% after", "@W1AW/QSL via bureau", "X", "before  after/QSL via bureau", "W1AW"},
      {"plain", "not a manager", "", "plainnot a manager", ""},
      {"", "@", "", "", ""},
  };
  // Text between the first two % is MyQTH and is cut out of the remarks; a missing second % takes
  // it to the end. The second remarks give a manager only after @, up to /. The rest, or all of it
  // when there is no @, joins the remarks once the blanks at each field's end are dropped.
  for (const Case& c : cases) {
    std::string line(kHamlogLineWidth, ' ');
    // Index 92 is column 93 and index 146 is column 147, where the two remarks begin.
    line.replace(92, std::string(c.remarks1).size(), c.remarks1);
    line.replace(146, std::string(c.remarks2).size(), c.remarks2);
    TLogItem r = Read(line);
    EXPECT_EQ(r.MyQTH, c.myQth) << c.remarks1;
    EXPECT_EQ(r.Rmks, c.rmks) << c.remarks1;
    EXPECT_EQ(r.Manager, c.manager) << c.remarks2;
  }
}

TEST(HamlogLine, AShortLineReadsAsIfPadded) {
  // Missing columns read as blanks: no grid, J for the time zone and no QSL flags.
  TLogItem r = Read("JA1ABC 2  100101");
  EXPECT_EQ(r.Call, "JA1ABC");
  EXPECT_EQ(r.Stroke, "2");
  EXPECT_EQ(r.JCCG, "100101");
  EXPECT_EQ(r.Grid, "");
  EXPECT_EQ(r.JstUtc, "J");
  EXPECT_EQ(r.QslFlags, 0);
}

}  // namespace
}  // namespace zurozi
