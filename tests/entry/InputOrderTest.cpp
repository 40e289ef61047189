// The input order: repair of a stored order, the visit order with Tab stops, and its key.
#include "entry/InputOrder.h"

#include <gtest/gtest.h>

#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// Text of a default-built order, which the repair cases expect when a stored text is empty or
// already default.
std::string Default() { return InputOrder().ToText(); }

// Repair keeps the first valid copy of each field number and then appends the missing fields in
// number order. For example, "5,5,37,-1,x,,2" keeps 5 and 2, drops the second 5, 37, -1, "x" and
// the empty item, then adds 0,1,3,4,6…36. "003" is read as 3.
TEST(InputOrder, RepairDropsBadItemsAndAppendsMissingOnes) {
  std::string tail;  // 3 to 36
  for (int i = 3; i < kFieldCount; ++i) tail += "," + std::to_string(i);
  struct Case {
    std::string stored, expected;
  } cases[] = {
      {"", Default()},
      {Default(), Default()},
      {"2,1,0" + tail, "2,1,0" + tail},
      {"36,0", "36,0,1,2" + tail.substr(0, tail.size() - 3)},  // missing ones in number order
      {"5,5,37,-1,x,,2", "5,2,0,1,3,4" + tail.substr(tail.find(",6"))},
      {"1,0,1,0", "1,0,2" + tail},
      {"003", "3,0,1,2" + tail.substr(tail.find(",4"))},
  };
  for (const Case& c : cases) EXPECT_EQ(InputOrder::FromText(c.stored).ToText(), c.expected) << c.stored;
}

// The order {5,6,7} is filled out to all fields, so 36 ends it. Next wraps at both ends, skips
// fields the predicate rejects, and returns the starting field when it is the only stop.
TEST(InputOrder, NextAndPreviousSkipFieldsThatAreNoTabStop) {
  InputOrder order = InputOrder::FromNumbers({5, 6, 7});
  auto all = [](int) { return true; };
  EXPECT_EQ(order.First(), 5);
  EXPECT_EQ(order.Next(5, true, all), 6);
  EXPECT_EQ(order.Next(5, false, all), 36);  // round the end
  EXPECT_EQ(order.Next(36, true, all), 5);
  auto noSix = [](int f) { return f != 6; };
  EXPECT_EQ(order.Next(5, true, noSix), 7);
  EXPECT_EQ(order.Next(7, false, noSix), 5);
  EXPECT_EQ(order.Next(5, true, [](int f) { return f == 5; }), 5);
}

// The key under DataInput wins over the old section. In "2,1,0,…" field 0 sits at index 2. Write
// then removes the old section, and reading back gives an equal order.
TEST(InputOrder, ReadFromDataInputWrittenToTheFormsSection) {
  auto ini = ProfileFile::FromText("x.ini", SJ("[入力順]\r\n0=1\r\n[DataInput]\r\n入力順=2,1\r\n"));
  InputOrder order = InputOrder::Read(ini);
  EXPECT_EQ(order.Fields()[0], 2);
  EXPECT_EQ(order.Position(0), 2);
  order.Write(ini, "DataInput");
  EXPECT_FALSE(ini.SectionExists(SJ("入力順")));
  EXPECT_EQ(InputOrder::Read(ini), order);
}

}  // namespace
}  // namespace zurozi
