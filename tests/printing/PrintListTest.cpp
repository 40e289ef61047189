/*
 * Checks PrintList ordering: keys compare without regard to case, equal keys come out newest
 * first, and a list built with false refuses a key already present until Clear empties it.
 */
#include <gtest/gtest.h>

#include "printing/PrintList.h"

namespace zurozi::printing {
namespace {

TEST(PrintListTest, EqualKeysLastAddedFirst) {
  TLogItem a, b, c, d;
  PrintList list;
  list.Add("B", &a);
  list.Add("a", &b);
  list.Add("b", &c);  // equal to "B" without regard to case
  list.Add("A", &d);
  // d, added after b under an equal key, comes before it; likewise c, added after a, comes before
  // a.
  EXPECT_EQ(list.Sorted(), (std::vector<TLogItem*>{&d, &b, &c, &a}));
}

TEST(PrintListTest, WithoutDuplicatesTheFirstStays) {
  TLogItem a, b, c;
  PrintList list(false);
  EXPECT_TRUE(list.Add("K", &a));
  EXPECT_FALSE(list.Add("k", &b));
  EXPECT_TRUE(list.Add("J", &c));
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Sorted(), (std::vector<TLogItem*>{&c, &a}));
  list.Clear();
  EXPECT_TRUE(list.Add("K", &b));
}

}  // namespace
}  // namespace zurozi::printing
