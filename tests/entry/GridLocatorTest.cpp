/*
 * Checks the grid locator worked out from the calculator's degree, minute and second controls, and
 * the [Grid] profile section that saves and restores those controls.
 */
#include "entry/GridLocator.h"

#include <gtest/gtest.h>

#include "settings/GridSettings.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

TEST(CalcLocator, GivesTheCalculatorsLocators) {
  // Each input holds the east/west choice, then longitude degrees, minutes and seconds, then the
  // south/north choice, then latitude degrees, minutes and seconds, as the saved keys show.
  struct Case {
    GridLocatorInput in;
    const char* locator;
  } cases[] = {
      {{0, 135, 0, 0, 0, 35, 0, 0}, "PM75MA"},
      {{0, 139, 45, 0, 0, 35, 40, 0}, "PM95VQ"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "JJ00AA"},
      {{1, 0, 0, 1, 1, 0, 0, 1}, "II99XX"},
      {{0, 179, 59, 59, 0, 89, 59, 59}, "RR99XX"},
      // Out of the controls' ranges: held to 179°59'59" / 89°59'59" first.
      {{0, 400, 99, 99, 0, 200, 99, 99}, "RR99XX"},
  };
  for (const Case& c : cases) EXPECT_EQ(CalcLocator(c.in), c.locator) << c.locator;
}

TEST(GridSettings, RoundTripsAndHoldsBadValuesToTheControls) {
  ProfileFile ini = ProfileFile::FromText("X.INI", "");
  GridLocatorInput values{1, 139, 45, 7, 1, 35, 40, 2};
  SaveGridSettings(ini, values);
  EXPECT_EQ(text::Cp932ToUtf8(ini.Text()),
            "[Grid]\r\n経度(度)=139\r\n経度(分)=45\r\n経度(秒)=7\r\n緯度(度)=35\r\n"
            "緯度(分)=40\r\n緯度(秒)=2\r\n東経・西経=1\r\n南緯・北緯=1\r\n");
  GridLocatorInput back;
  LoadGridSettings(ini, back);
  EXPECT_EQ(back, values);

  ProfileFile bad = ProfileFile::FromText(
      "X.INI", text::Utf8ToCp932("[Grid]\n経度(度)=abc\n経度(分)=75\n緯度(度)=-3\n東経・西経=5\n"));
  // Keys missing from the section come back as zero, not as the old values. Out-of-range values
  // are held to the controls: 75 minutes becomes 59, "abc" and -3 become 0, and east/west 5
  // becomes 1.
  GridLocatorInput held{0, 9, 9, 9, 1, 9, 9, 9};
  LoadGridSettings(bad, held);
  EXPECT_EQ(held, (GridLocatorInput{1, 0, 59, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zurozi
