// The entries of the master place-name list as the build puts them together from its sources:
// the prefectures, a JCC/JCG list of cities, wards and guns, and the DX entities of a
// country file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "places/TJccItem.h"

namespace zurozi {

// Puts the entries of all sources, given in source order, into master-list order:
// - One entry per number (compared in upper case). The first entry of a number keeps its
//   place and its texts; a later one only fills a reading or name the first left empty and
//   adds its prefixes, and is then dropped. So a source of richer data given later completes
//   the earlier one without making a second entry.
// - The Japanese award places come first: every prefecture in number order, then per
//   prefecture its cities, each followed by its wards, then its guns, each followed by its
//   towns and villages, in number order. The other entries (DX entities) follow in the order
//   given.
// - A city, ward, gun, town or village is named with its prefecture in front ("世田谷区" of
//   10 東京都 becomes "東京都世田谷区"), as a QTH is written, unless its name already starts
//   with the prefecture's name; its reading stays its own, so a search by reading finds it
//   by its own initial.
// - Full-width round brackets in Japanese names become ASCII ones, so that the notes that
//   tell apart guns of the same name ("虻田(後志)郡", "雨竜(空知)郡") are written one way.
std::vector<std::shared_ptr<TJccItem>> ArrangeMasterList(
    const std::vector<std::shared_ptr<TJccItem>>& entries);

// A CP932 name with each full-width "（" and "）" replaced by "(" and ")".
std::string AsciiRoundBrackets(std::string_view name);

}  // namespace zurozi
