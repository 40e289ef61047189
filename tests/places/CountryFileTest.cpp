// DX entities from the country file.
#include <gtest/gtest.h>

#include "places/CountryFile.h"

namespace zurozi {
namespace {

TEST(CountryFile, EntitiesWithTheirCleanedPrefixes) {
  const std::string cty =
      "Agalega & St. Brandon:    39:  53:  AF:  -10.45:   -56.67:    -4.0:  3B6:\r\n"
      "    3B6,\r\n"
      "    3B7;\r\n"
      "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"
      "    7J,7K(25)[45],JA,JD1<27.1/-142.2>,=JA1ZZZ/MM,jr{AS}~-9.0~,JA;\n"
      "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\n"
      "    =TA1;\n"
      "Conway Reef:              32:  56:  OC:  -22.00:  -175.00:   -12.0:  3D2/c:\n"
      "    =3D20CR,=3D2C;\n"
      "broken record without its header;\n";
  // Only three entities come back. The header whose number starts with "*" and the line with no
  // header give none.
  auto entities = ReadCountryFile(cty);
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(entities[0]->Number, "3B6");
  EXPECT_EQ(entities[0]->PlaceName, "Agalega & St. Brandon");
  // Both 3B6 and 3B7 lose their last digit and become "3B", which is kept once.
  EXPECT_EQ(entities[0]->Prefixes, (std::vector<std::string>{"3B"}));
  EXPECT_EQ(entities[1]->Number, "JA");
  // The parts in brackets are cut, "=" entries are dropped, "jr" is raised to upper case, JD1
  // loses its digit, and the repeated JA appears once.
  EXPECT_EQ(entities[1]->Prefixes, (std::vector<std::string>{"7J", "7K", "JA", "JD", "JR"}));
  EXPECT_EQ(entities[2]->Number, "3D2/c");
  EXPECT_EQ(entities[2]->Key, "3D2/C");
  // Conway Reef lists only "=" entries, so it keeps no prefix. Its key is the number in upper
  // case.
  EXPECT_TRUE(entities[2]->Prefixes.empty());
  EXPECT_TRUE(ReadCountryFile("").empty());
}

}  // namespace
}  // namespace zurozi
