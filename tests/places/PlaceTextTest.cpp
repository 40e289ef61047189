// The number, band and mode rules of the place-name list.
#include <gtest/gtest.h>

#include "places/BandIndex.h"
#include "places/ModeClass.h"
#include "places/PlaceCategory.h"
#include "places/PlaceSortKey.h"
#include "places/PrefixText.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// From the cases: all-digit numbers are right-aligned in seven places. Five-character numbers get
// "A" in front and "0" behind. A gun with its town letter gets only the "A". A short non-digit
// number such as "VK" is right-aligned with "A" in front. An empty number stays empty, and an
// eight-character number is left as is.
TEST(PlaceSortKey, PadsAndMarksGunsAndTowns) {
  struct Case {
    const char* number;
    const char* key;
  } cases[] = {
      {"10", "     10"},     {"1001", "   1001"},  {"100101", " 100101"},
      {"01001", "A010010"},   {"01001A", "A01001A"}, {"01001b", "A01001b"},
      {"VK", "    AVK"},      {"3D2/c", "A3D2/c0"},  {"", ""},
      {"12345678", "12345678"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceSortKey(c.number), c.key) << c.number;
  // Prefectures, then cities, wards, and each gun directly followed by its towns.
  EXPECT_LT(PlaceSortKey("47"), PlaceSortKey("0101"));
  EXPECT_LT(PlaceSortKey("4701"), PlaceSortKey("010101"));
  EXPECT_LT(PlaceSortKey("470101"), PlaceSortKey("01001"));
  // The gun's trailing '0' sorts before any town letter. "A01001Z" vs "A010020" is decided at the
  // sixth character, '1' before '2', so towns of 01001 come before gun 01002.
  EXPECT_LT(PlaceSortKey("01001"), PlaceSortKey("01001A"));
  EXPECT_LT(PlaceSortKey("01001Z"), PlaceSortKey("01002"));
}

// From the cases: two digits is a prefecture, four a city, and five a gun. Six digits, or five
// digits and '-', is a ward. Five digits and a letter of either case is a town. Anything else,
// including the empty string, is DX.
TEST(PlaceCategory, FromTheNumberTextAlone) {
  struct Case {
    const char* number;
    int category;
  } cases[] = {
      {"01", CategoryPrefecture}, {"1001", CategoryCity},  {"01001", CategoryGun},
      {"100101", CategoryWard},   {"10010-", CategoryWard}, {"01001A", CategoryTown},
      {"01001a", CategoryTown},   {"1", CategoryDx},       {"001", CategoryDx},
      {"1A", CategoryDx},         {"0100A1", CategoryDx},  {"1001011", CategoryDx},
      {"VK", CategoryDx},         {"", CategoryDx},        {"+1", CategoryDx},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceCategory(c.number), c.category) << c.number;
  // Titles are fixed at 12 CP932 bytes. The town title is three spaces, three double-byte
  // characters (6 bytes) and three spaces.
  EXPECT_EQ(text::Cp932ToUtf8(PlaceCategoryTitle(CategoryTown)), "   町・村   ");
  EXPECT_EQ(PlaceCategoryTitle(CategoryDx).size(), 12u);
}

// Frequencies are read in MHz. Leading blanks, '+' and an exponent are accepted. A '-' sign,
// trailing text, overflow, inf and nan give no slot. Bands may have gaps: 1200 MHz is slot 12, but
// 1201 to 1259.9 has no slot until 1260; 5601 to 5649 also has none.
TEST(BandIndex, SlotTableWithItsGaps) {
  struct Case {
    const char* freq;
    int slot;  // -1: no slot
  } cases[] = {
      {"1.9", 0},     {"1.8", 0},      {"3.8", 1},     {"3.5", 1},     {"7.1", 2},
      {"10.1", 3},    {"14", 4},       {"18.1", 5},    {"21.3", 6},    {"24.9", 7},
      {"28", 8},      {"29.6", 8},     {"30", -1},     {"50.1", 9},    {"54.9", 9},
      {"55", -1},     {"144.5", 10},   {"146.9", 10},  {"147", -1},    {"430", 11},
      {"439.9", 11},  {"1200", 12},    {"1201", -1},   {"1250", -1},   {"1259.9", -1},
      {"1260", 12},   {"1295", 12},    {"1299.9", 12}, {"1300", -1},   {"2400", 13},
      {"2449", 13},   {"2450", -1},    {"5600", 14},   {"5601", -1},   {"5649", -1},
      {"5650", 14},   {"5759", 14},    {"5760", -1},   {"0.5", -1},    {"", -1},
      {"abc", -1},    {"7MHz", -1},    {" 7 ", 2},     {"+7", 2},      {"-7", -1},
      {"7e0", 2},     {"1e400", -1},   {"inf", -1},    {"nan", -1},    {"65543", -1},
      // Held in single precision: 28.99999999 becomes 29.0, 29.99999999 becomes 30.0.
      {"28.99999999", 8}, {"29.99999999", -1},
  };
  for (const auto& c : cases) {
    auto slot = BandIndex(c.freq);
    // An empty optional is shown as -1 to match the table.
    EXPECT_EQ(slot ? *slot : -1, c.slot) << c.freq;
  }
  // BandBit(n) is 1 << n: slot 14 gives 0x4000. The all-bands slot gives all sixteen bits.
  EXPECT_EQ(BandBit(0), 1);
  EXPECT_EQ(BandBit(14), 0x4000);
  EXPECT_EQ(BandBit(kAllBandsSlot), 0xFFFF);
  EXPECT_EQ(BandRowLabel(1), " 3.5M");
  EXPECT_EQ(BandRowLabel(kAllBandsSlot), "  ALL");
}

// Matching ignores case but needs the whole token: "CW " with a trailing blank and "A3J2" match
// nothing and give class 0. With the defaults, A3J is SSB (3) while A3 and A3H are AM (2).
TEST(ModeClass, FirstListThatHoldsTheModeWins) {
  const ModeLists defaults;
  struct Case {
    const char* mode;
    int cls;
  } cases[] = {
      {"CW", 1},   {"cw", 1},    {"A1", 1},   {"A3J", 3},   {"ssb", 3}, {"AM", 2},
      {"A3", 2},   {"A3H", 2},   {"FM", 4},   {"f3", 4},    {"RTTY", 5}, {"SSTV", 6},
      {"LSB", 0},  {"", 0},      {"C", 0},    {"CW ", 0},   {"A3J2", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ModeClass(c.mode, defaults), c.cls) << c.mode;

  // CW comes before SSB, SSB before AM; lists as the operator edited them.
  ModeLists edited;
  // A3 is now in both the SSB and the default AM lists. SSB is searched first, so A3 becomes class
  // 3.
  edited.SSB = "SSB,A3J,LSB,USB,A3";
  // Blanks around list items are trimmed and case is ignored, so " a1 " still matches "A1".
  edited.CW = "cw, a1 ,CWR";
  ModeClasses classes(edited);
  EXPECT_EQ(classes.Of("USB"), 3);
  EXPECT_EQ(classes.Of("A3"), 3);
  EXPECT_EQ(classes.Of("CWR"), 1);
  EXPECT_EQ(classes.Of("A1"), 1);
  EXPECT_EQ(text::Cp932ToUtf8(ModeClassTab(0)), "全電波形式");
  EXPECT_EQ(ModeClassTab(3), "SSB");
}

// CleanPrefix trims blanks, upper-cases and drops trailing digits: "vk9x1" becomes "VK9X" and
// "123" becomes empty.
TEST(PrefixText, CleanedAsTheEntryEditorCleansThem) {
  EXPECT_EQ(CleanPrefix("vk9 "), "VK");
  EXPECT_EQ(CleanPrefix(" 3B8"), "3B");
  EXPECT_EQ(CleanPrefix("bm9s"), "BM9S");
  EXPECT_EQ(CleanPrefix("123"), "");
  std::vector<std::string> prefixes{"VK"};
  // AddPrefix refuses a prefix that cleans to one already held ("vk9" gives "VK") or to an empty
  // one ("12").
  EXPECT_FALSE(AddPrefix(prefixes, "vk9"));
  EXPECT_FALSE(AddPrefix(prefixes, "12"));
  EXPECT_TRUE(AddPrefix(prefixes, "vk9x1"));
  EXPECT_EQ(prefixes, (std::vector<std::string>{"VK", "VK9X"}));
  EXPECT_EQ(FindPrefix(prefixes, "vk9x"), 1);
  // FindPrefix only ignores case and drops no digits, so "VK9" does not find "VK".
  EXPECT_EQ(FindPrefix(prefixes, "VK9"), -1);
}

}  // namespace
}  // namespace zurozi
