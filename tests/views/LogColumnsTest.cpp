// The column catalogue's cell texts and the shared column order with its stored form.
#include <gtest/gtest.h>

#include "logstore/TLogItem.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/LogColumns.h"

namespace zurozi {

namespace {

std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

// Items are joined with commas, so whole orders compare as one string in failure messages; the
// identity order gives "0,1,...,32".
std::string Joined(const ColumnOrder& order) {
  std::string out;
  for (int n : order.Items()) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

// The range is inclusive: Numbers(1, 3) is "1,2,3", and Numbers(0, 32) is the full 33-column
// identity order.
std::string Numbers(int first, int last) {
  std::string out;
  for (int n = first; n <= last; ++n) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

// The Japanese fields are CP932 via SJ, so cell texts are turned to UTF-8 before they are compared
// with the literals.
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

TEST(LogColumnsTest, CellTextsOfTheCatalogue) {
  const TLogItem r = SampleRecord();
  struct Case {
    int column;
    const char* text;
  };
  // Column 0 right-aligns RecNo in eight places, column 7 joins call and stroke as "/2" padded to
  // twelve, and column 10 right-aligns the frequency in seven.
  const Case cases[] = {
      {0, "    1234"},       {1, "M"},            {2, " "},  // sent bit clear
      {3, "*"},              {4, "2024-01-05"},   {5, "09:30"},
      {6, "UTC"},            {7, "JA1ABC /2   "}, {10, "   7.05"},
      {11, "CW"},            {12, "山田"},        {20, "QRPp"},
      {21, "QRP "},          {26, "備考テキスト"}, {32, "八木"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(LogColumnText(c.column, r)), c.text) << c.column;

  TLogItem plain;
  plain.QslRoute = 7;  // a route with no letter
  EXPECT_EQ(LogColumnText(1, plain), " ");
  // A default record's JstUtc gives JST, where the sample's "UZ" shows UTC.
  EXPECT_EQ(LogColumnText(6, plain), "JST");
  EXPECT_EQ(LogColumnText(20, plain), "    ");
  plain.Freq = "1295.123";  // longer than seven: shown whole
  EXPECT_EQ(LogColumnText(10, plain), "1295.123");
}

TEST(LogColumnsTest, TitlesAndTemplates) {
  EXPECT_EQ(Utf8(LogColumnAt(7).title), "ｺｰﾙｻｲﾝ");
  EXPECT_EQ(Utf8(LogColumnAt(26).title), "備　　考");
  EXPECT_EQ(Utf8(LogColumnAt(28).title), "JCC/JCG");
  EXPECT_EQ(LogColumnAt(7).widthTemplate, "MMMMMMM/MMMM");
  EXPECT_EQ(Utf8(LogColumnAt(25).widthTemplate), "漢");
  EXPECT_EQ(LogColumnAt(25).repeat, 60);
}

// The order as the settings file gives it to the views.
TEST(LogColumnsTest, StoredOrder) {
  const std::string identity = Numbers(0, 32);
  // Column 7 moved to second place: 0,7,1,...,6,8,...,32.
  const std::string moved = "0,7," + Numbers(1, 6) + "," + Numbers(8, 32);
  struct Case {
    const char* name;
    std::string stored, read;
  };
  // Stored lists that are empty, one short or repeat a number all read back as the identity order;
  // only a whole permutation is kept.
  const Case cases[] = {
      {"none", "", identity},
      {"32 items", Numbers(0, 31), identity},
      {"a rearrangement", moved, moved},
      {"one number twice", "0,0," + Numbers(2, 32), identity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ini = c.stored.empty() ? std::string() : SJ("[共通]\n順序=") + c.stored + "\n";
    ColumnOrder order;
    // The earlier move shows that Read replaces the old order, even when the stored list is
    // refused.
    order.Move(3, 9);  // whatever was there before
    order.Read(ProfileFile::FromText("station.INI", ini));
    EXPECT_EQ(Joined(order), c.read);

    // Each case, refused ones included, is written to an empty file and read back, and must
    // compare equal.
    ProfileFile written = ProfileFile::FromText("station.INI", "");
    order.Write(written);
    ColumnOrder again;
    again.Read(written);
    EXPECT_TRUE(again == order);
  }
}

TEST(LogColumnsTest, Moves) {
  ColumnOrder order;
  // The item at place 2 is taken out and put in at place 5, so the items from 3 to 5 each move one
  // place left.
  order.Move(2, 5);
  EXPECT_EQ(Joined(order), "0,1,3,4,5,2," + Numbers(6, 32));
  order.Move(5, 2);
  EXPECT_EQ(Joined(order), Numbers(0, 32));
  order.Move(32, 0);
  EXPECT_EQ(Joined(order), "32," + Numbers(0, 31));
  order.Move(0, 33);  // outside: nothing
  order.Move(-1, 3);
  EXPECT_EQ(Joined(order), "32," + Numbers(0, 31));
  // A list that is not a whole order is not taken.
  EXPECT_TRUE(ColumnOrder({0, 1, 2}) == ColumnOrder());
}

TEST(LogColumnsTest, CellTextsByRow) {
  const TLogItem r = SampleRecord();
  ColumnOrder order;
  order.Move(26, 0);
  // With 5 records, row 0 is the titles, row 3 is a record and row 6 is past them: the new-entry
  // text shows only in display column 0, and column 33 lies outside the 33 columns and gives empty
  // text.
  EXPECT_EQ(Utf8(LogCellText(0, 0, 5, nullptr, order)), "備　　考");
  EXPECT_EQ(Utf8(LogCellText(0, 3, 5, &r, order)), "備考テキスト");
  EXPECT_EQ(Utf8(LogCellText(0, 6, 5, nullptr, order)), "新規追加");
  EXPECT_EQ(LogCellText(1, 6, 5, nullptr, order), "");
  EXPECT_EQ(LogCellText(33, 3, 5, &r, order), "");
}

}  // namespace zurozi
