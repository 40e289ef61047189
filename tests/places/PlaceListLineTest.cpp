// The lines of the place-name list form: number, name and the band marks of all modes, and
// the header lines standing over the marks.
#include <gtest/gtest.h>

#include "PlaceTestSupport.h"
#include "places/PlaceListLine.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

TEST(PlaceListLine, NumberNameAndMarksInTheirColumns) {
  struct Case {
    const char* number;
    const char* name;  // UTF-8
    std::uint16_t wkd, cfm, cwWkd;
    const char* line;  // UTF-8
  } cases[] = {
      // confirmed wins over worked; a mark of one mode class alone is not shown
      {"1001", "東京都千代田区", 0x0005, 0x4004, 0x0002,
       "1001   東京都千代田区                 W   C                       C "},
      // 32 bytes of name: cut to 15 characters, never half of the 16th
      {"100101", "一二三四五六七八九十一二三四五六", 0, 0, 0,
       "100101 一二三四五六七八九十一二三四五                               "},
      {"ABCDEFGHI", "VK", 0x0001, 0, 0,
       "ABCDEFGVK                             W                             "},
  };
  for (const Case& c : cases) {
    auto e = Place(c.number, text::Utf8ToCp932(c.name));
    e->WkdMask[0] = c.wkd;
    e->CfmMask[0] = c.cfm;
    e->WkdMask[1] = c.cwWkd;
    const std::string line = PlaceListLine(*e);
    EXPECT_EQ(text::Cp932ToUtf8(line), c.line) << c.number;
    EXPECT_EQ(line.size(), 68u) << c.number;
  }
}

TEST(PlaceListLine, EachBarOfTheHeaderStandsOverItsBandsMark) {
  auto e = Place("01", SJ("北海道"));
  e->CfmMask[0] = 0x7FFF;
  const std::string line = PlaceListLine(*e);
  const auto& header = PlaceListHeader();
  for (std::size_t slot = 0; slot < 15; ++slot) {
    const std::size_t column = kPlaceLineNumberWidth + kPlaceLineNameWidth + 2 * slot;
    EXPECT_EQ(line[column], 'C') << slot;
    EXPECT_EQ(header[2][column - kPlaceLineHeaderColumn], '|') << slot;
  }
  EXPECT_EQ(header[0].substr(0, 3), "1.9");
}

}  // namespace
}  // namespace zurozi
