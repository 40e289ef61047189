// The pick list of the place search by one hiragana: which places of a call area it offers,
// and in what order.
#pragma once

#include <string_view>
#include <vector>

#include "places/TJccList.h"

namespace zurozi {

// Every place of call area `area` (0-9; any other value offers nothing) whose reading holds
// the hiragana `kana` — with townOnly ("町村名だけで検索"), only whose last character is it —
// in list order, each paired with the text the pick list sorts by: its sort key in the place
// list, preceded by its LearnRank right-aligned in 8 characters when learning ("地名一覧の
// 学習機能") is on. The pairs come sorted by that text (letters compared without regard to
// case, equal texts in list order): in number order, or with learning on the picked places
// first, the most recently picked at the top, then the rest in number order.
std::vector<TJccPair> KanaSearchItems(const TJccList& list, std::string_view kana, int area,
                                      bool townOnly, bool learning);

}  // namespace zurozi
