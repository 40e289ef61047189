// Window positions, fonts, grid cursors and display orders in the settings file.
#include <gtest/gtest.h>

#include "settings/DisplayOrder.h"
#include "settings/FontSpec.h"
#include "settings/GridCursor.h"
#include "settings/ProfileFile.h"
#include "settings/WindowPlacement.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

ProfileFile Profile(const std::string& utf8) {
  return ProfileFile::FromText("JA1ZZZ.INI", text::Utf8ToCp932(utf8));
}

// FontName and FontSize are read; FontColor and FontPitch are absent and keep their earlier
// values, but an absent FontStyle clears the style to 0.
TEST(WindowLayout, FontWithoutStyleKeyLosesTheDesignStyle) {
  ProfileFile ini = Profile("[Main]\nFontName=ＭＳ ゴシック\nFontSize=12\n");
  FontSpec font{"Design", 9, -16777208, PitchFixed, FontBold | FontItalic};
  ReadFont(ini, "Main", font);
  EXPECT_EQ(font, (FontSpec{text::Utf8ToCp932("ＭＳ ゴシック"), 12, -16777208, PitchFixed, 0}));

  ProfileFile out = Profile("");
  // The colour 0x00FF00 is written in decimal, 65280, and an empty profile gets CRLF line ends.
  WriteFont(out, "Main", {"IPAGothic", 10, 0x00FF00, 0x80 | PitchVariable, FontUnderline});
  EXPECT_EQ(out.Text(),
            "[Main]\r\nFontName=IPAGothic\r\nFontSize=10\r\nFontColor=65280\r\nFontPitch=1\r\n"
            "FontStyle=4\r\n");
}

TEST(WindowLayout, MaximisedWindowReopensMaximisedAtItsNormalBounds) {
  ProfileFile ini = Profile("");
  // At destruction: the state, then the bounds of the normal state.
  WriteWindowState(ini, "LogView", WindowState::Maximized);
  WritePosition(ini, "LogView", {10, 20, 640, 480});
  WriteCreate(ini, "LogView", true);
  WriteGridCursor(ini, "LogView", {5, 3, 2, 1});
  // Keys appear in the order the writes happened.
  EXPECT_EQ(ini.ReadSectionKeys("LogView"),
            (std::vector<std::string>{"WindowState", "Top", "Left", "Width", "Height", "Create",
                                      "Row", "Col", "TopRow", "LeftCol"}));

  // Every field starts at 1, so the read must overwrite all four.
  WindowBounds bounds{1, 1, 1, 1};
  ReadPosition(ini, "LogView", bounds);
  EXPECT_EQ(bounds, (WindowBounds{10, 20, 640, 480}));
  EXPECT_EQ(ReadWindowState(ini, "LogView", WindowState::Normal), WindowState::Maximized);
  EXPECT_TRUE(ReadCreate(ini, "LogView"));
  GridCursor cursor;
  ReadGridCursor(ini, "LogView", cursor);
  EXPECT_EQ(cursor, (GridCursor{5, 3, 2, 1}));

  // A window closed before exit, or never stored, is not recreated; missing keys keep the
  // window's own values; a state that is no state keeps the default.
  ProfileFile other = Profile("[SearchView]\nCreate=0\nTop=7\nWindowState=9\n");
  EXPECT_FALSE(ReadCreate(other, "SearchView"));
  // A section that does not exist gives false.
  EXPECT_FALSE(ReadCreate(other, SJ("メモ表示")));
  WindowBounds partial{1, 2, 3, 4};
  ReadPosition(other, "SearchView", partial);
  // Only Top is stored, so only the first field changes.
  EXPECT_EQ(partial, (WindowBounds{7, 2, 3, 4}));
  // WindowState=9 is no state, so the default comes back.
  EXPECT_EQ(ReadWindowState(other, "SearchView", WindowState::Normal), WindowState::Normal);
}

TEST(WindowLayout, StoredOrderMustBeAPermutationElseTheDefault) {
  std::string shuffled;
  std::vector<int> expected;
  // Builds the reversed order of all log columns, a valid permutation, as text and as the expected
  // vector.
  for (int i = kLogColumnCount - 1; i >= 0; --i) {
    shuffled += (shuffled.empty() ? "" : ",") + std::to_string(i);
    expected.push_back(i);
  }
  struct Case {
    std::string value;
    bool kept;
  } cases[] = {
      {shuffled, true},
      {shuffled.substr(shuffled.find(',') + 1), false},  // 32 items
      {shuffled + ",33", false},                        // 34 items
      {"99" + shuffled.substr(shuffled.find(',')), false},
      {"0" + shuffled.substr(shuffled.find(',')), false},  // 0 twice
      {"x" + shuffled.substr(shuffled.find(',')), false},
      {"", false},
  };
  for (const Case& c : cases) {
    ProfileFile ini = Profile("[共通]\n順序=" + c.value + "\n");
    // Any order that is not a permutation of the right length gives the default order.
    EXPECT_EQ(ReadColumnOrder(ini), c.kept ? expected : DefaultOrder(kLogColumnCount)) << c.value;
  }

  // The stored row order has 15 items, short of the row count, so it is refused.
  ProfileFile rows = Profile("[WkdCfmView]\n順序=1,0,2,3,4,5,6,7,8,9,10,11,12,13,14\n");
  EXPECT_EQ(ReadWkdCfmRowOrder(rows), DefaultOrder(kWkdCfmRowCount));
  std::vector<int> order = DefaultOrder(kWkdCfmRowCount);
  // Swaps the first and the last of the 16 rows.
  std::swap(order[0], order[15]);
  WriteWkdCfmRowOrder(rows, order);
  EXPECT_EQ(ReadWkdCfmRowOrder(rows), order);
  // The order is written as comma-separated indices under the Japanese key.
  EXPECT_EQ(rows.ReadString("WkdCfmView", SJ("順序"), ""), "15,1,2,3,4,5,6,7,8,9,10,11,12,13,14,0");
}

}  // namespace
}  // namespace zurozi
