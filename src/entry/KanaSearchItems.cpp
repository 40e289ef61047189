/*
 * Picks the places of the list whose number lies in the area and whose reading matches the kana,
 * and returns them sorted by their upper-cased sort text, led by the learning rank when learning
 * is set.
 */
#include "entry/KanaSearchItems.h"

#include <algorithm>
#include <cstdio>

#include "entry/PlaceSearchKeys.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

std::vector<TJccPair> KanaSearchItems(const TJccList& list, std::string_view kana, int area,
                                      bool townOnly, bool learning) {
  struct Item {
    std::string order;  // the text in upper case, as the pick list compares it
    TJccPair pair;
  };
  std::vector<Item> items;
  for (const TJccPair& p : list.Pairs()) {
    const TJccItem& e = *p.Item;
    if (!PlaceInArea(e.Number, area) || !ReadingMatches(e.Reading, kana, townOnly)) continue;
    std::string textOf = p.SortKey;
    if (learning) {
      char rank[16];
      // The rank is right-aligned in 8 columns, so texts compare by rank first: "       3" sorts
      // before "      12".
      std::snprintf(rank, sizeof rank, "%8d", static_cast<int>(e.LearnRank));
      textOf = rank + textOf;
    }
    items.push_back({text::UpperAscii(textOf), {std::move(textOf), p.Item}});
  }
  // A stable sort keeps the list's own order among equal texts.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
  std::vector<TJccPair> out;
  out.reserve(items.size());
  for (auto& i : items) out.push_back(std::move(i.pair));
  return out;
}

}  // namespace zurozi
