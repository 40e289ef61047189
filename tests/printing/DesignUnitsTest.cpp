#include <gtest/gtest.h>

#include "printing/DesignUnits.h"

namespace zurozi::printing {
namespace {

TEST(DesignUnitsTest, ToMillimetresAtHalfSteps) {
  EXPECT_DOUBLE_EQ(DesignUnitsToMm(0), 0.0);
  EXPECT_DOUBLE_EQ(DesignUnitsToMm(96), 25.5);   // 25.4 mm → nearest half
  EXPECT_DOUBLE_EQ(DesignUnitsToMm(40), 10.5);   // 10.58 mm
  EXPECT_DOUBLE_EQ(DesignUnitsToMm(189), 50.0);  // 50.0 mm
}

TEST(DesignUnitsTest, FromMillimetresTruncatedToHalfSteps) {
  EXPECT_EQ(MmToDesignUnits(10.5), 40);  // 39.69
  EXPECT_EQ(MmToDesignUnits(10.7), 40);  // acts as 10.5
  EXPECT_EQ(MmToDesignUnits(20.5), 77);  // 77.48
  EXPECT_EQ(MmToDesignUnits(25.4), 94);  // 25.0 mm
  EXPECT_EQ(MmToDesignUnits(-1.2), -4);  // truncated toward zero: -1.0 mm
}

}  // namespace
}  // namespace zurozi::printing
