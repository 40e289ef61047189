// The tally's counters from the list, the texts of its table, and the order of its rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "places/TJccList.h"
#include "places/WkdCfmTally.h"
#include "PlaceTestSupport.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// Each WkdMask and CfmMask element is one mode class and each bit one band slot; row 0 of the
// table is the header and row r shows slot r-1, so bit 0x0002 (slot 1) appears on row 2.
TEST(WkdCfmTally, RecountAndTheTableOfOneModeClass) {
  FakeServices fakes;
  TJccList list("", "/nonexistent", fakes.services);
  auto pref = Place("01");
  pref->WkdMask[0] = 0x0003;  // 1.9 and 3.5
  pref->CfmMask[0] = 0x0002;
  // Mode class 1 has slot 1 worked but not confirmed, which row 2 shows as 1(0) once that class is
  // selected.
  pref->WkdMask[1] = 0x0002;
  auto town = Place("01001a");
  town->WkdMask[0] = 0x0002;
  auto dx = Place("VK");
  dx->WkdMask[0] = 0x4000;
  auto nameless = Place("");
  nameless->WkdMask[0] = 0xFFFF;  // an entry without a number is not counted
  for (auto& e : {pref, town, dx, nameless}) list.Append(e);

  WkdCfmTally tally(fakes.waitBox);
  tally.Recount(list);
  // Recount titles the wait box with its first text and has hidden it again by the time it
  // returns.
  EXPECT_EQ(text::Cp932ToUtf8(fakes.waitBox.texts.at(0)), "Wkd/Cfmの集計");
  EXPECT_FALSE(fakes.waitBox.visible);
  EXPECT_EQ(tally.Count(CategoryPrefecture, 0, false, 0), 1);
  EXPECT_EQ(tally.Count(CategoryPrefecture, 0, false, 1), 1);
  EXPECT_EQ(tally.Count(CategoryPrefecture, 0, true, 1), 1);
  // The all-bands slot counts entries, not bands: the prefecture worked on slots 0 and 1 adds only
  // 1.
  EXPECT_EQ(tally.Count(CategoryPrefecture, 0, false, kAllBandsSlot), 1);
  EXPECT_EQ(tally.Count(CategoryTown, 0, false, 1), 1);
  EXPECT_EQ(tally.Count(CategoryDx, 0, false, 14), 1);
  EXPECT_EQ(tally.Count(CategoryDx, 0, false, kAllBandsSlot), 1);

  EXPECT_EQ(text::Cp932ToUtf8(tally.CellText(0, 0)), " Band ");
  EXPECT_EQ(text::Cp932ToUtf8(tally.CellText(0, 1)), "  都道府県  ");
  EXPECT_EQ(text::Cp932ToUtf8(tally.CellText(0, 6)), "    ＤＸ    ");
  EXPECT_EQ(tally.CellText(2, 0), "  3.5M");
  // A cell holds the worked count, then the confirmed count in parentheses, each right-aligned in
  // five columns, twelve characters in all.
  EXPECT_EQ(tally.CellText(2, 1), "    1(    1)");
  EXPECT_EQ(tally.CellText(2, 5), "    1(    0)");  // towns and villages
  EXPECT_EQ(tally.CellText(15, 6), "    1(    0)");  // DX on 5600M
  EXPECT_EQ(tally.CellText(16, 0), "   ALL");
  EXPECT_EQ(tally.CellText(16, 1), "    1(    1)");

  tally.SetModeClass(1);  // CW
  EXPECT_EQ(tally.CellText(1, 1), "    0(    0)");
  EXPECT_EQ(tally.CellText(2, 1), "    1(    0)");
  tally.SetModeClass(9);  // not a tab: stays
  EXPECT_EQ(tally.CurrentModeClass(), 1);

  const std::string table = tally.TableText();
  // Every row, header included, ends with a newline; the first line is the 6-character band column
  // plus 13 characters for each of the six category columns.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), WkdCfmTally::kRows);
  EXPECT_EQ(table.substr(0, table.find('\n')).size(), 6u + 6 * 13);
}

// A stored order is taken only when it names each of the 16 slots exactly once; a short list, an
// unknown or repeated slot, a non-number or an empty text all give the natural order.
TEST(WkdCfmTally, RowOrderFromTheSettingsAndDragging) {
  FakeWaitBox wait;
  WkdCfmTally tally(wait);
  const std::string natural = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
  struct Case {
    const char* stored;
    const char* order;
  } cases[] = {
      {"15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0", "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0"},
      {"1,0,2,3,4,5,6,7,8,9,10,11,12,13,14", natural.c_str()},     // 15 items
      {"1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,16", natural.c_str()},  // no slot 16
      {"1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", natural.c_str()},  // a slot twice
      {"x,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15", natural.c_str()},
      {"", natural.c_str()},
  };
  for (const auto& c : cases) {
    tally.SetRowOrderText(c.stored);
    EXPECT_EQ(tally.RowOrderText(), c.order) << c.stored;
  }
  tally.SetRowOrderText(natural);
  // Rows count from 1 under the header row 0, so row 16 holds slot 15 and moving it to row 1 puts
  // 15 at the front of the order.
  tally.MoveRow(16, 1);  // "  ALL" to the top
  EXPECT_EQ(tally.RowOrderText(), "15,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(tally.CellText(1, 0), "   ALL");
  // The moved slot is taken out first and then inserted at order position 2 (row 3): 15,0,1,2
  // becomes 0,1,15,2.
  tally.MoveRow(1, 3);
  EXPECT_EQ(tally.RowOrderText(), "0,1,15,2,3,4,5,6,7,8,9,10,11,12,13,14");
  tally.MoveRow(0, 3);  // outside the rows: nothing
  EXPECT_EQ(tally.RowOrder()[2], 15);
}

}  // namespace
}  // namespace zurozi
