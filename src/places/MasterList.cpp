#include "places/MasterList.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "places/PlaceCategory.h"
#include "places/PrefixText.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

std::string AsciiRoundBrackets(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t len = text::CharLength(name, i);
    const std::string_view c = name.substr(i, len);
    if (c == "\x81\x69")  // （
      out += '(';
    else if (c == "\x81\x6A")  // ）
      out += ')';
    else
      out += c;
    i += len;
  }
  return out;
}

namespace {

// One entry per number, in the order of first appearance; later entries complete earlier ones.
std::vector<std::shared_ptr<TJccItem>> MergeByNumber(
    const std::vector<std::shared_ptr<TJccItem>>& entries) {
  std::vector<std::shared_ptr<TJccItem>> merged;
  std::unordered_map<std::string, std::size_t> byKey;
  for (const auto& e : entries) {
    auto [it, added] = byKey.emplace(e->Key, merged.size());
    if (added) {
      merged.push_back(std::make_shared<TJccItem>(*e));
      continue;
    }
    TJccItem& first = *merged[it->second];
    if (first.Reading.empty()) first.Reading = e->Reading;
    if (first.PlaceName.empty()) first.PlaceName = e->PlaceName;
    for (const auto& p : e->Prefixes) AddPrefix(first.Prefixes, p);
  }
  return merged;
}

// Where a Japanese award place stands: prefectures first; then by prefecture, the cities with
// their wards before the guns with their towns; then by number, which puts a ward right after
// its city ("1001" < "100101" < "1002") and a town right after its gun.
auto OrderOf(const TJccItem& e) {
  const int category = PlaceCategory(e.Key);
  const bool prefecture = category == CategoryPrefecture;
  const bool gunFamily = category == CategoryGun || category == CategoryTown;
  return std::make_tuple(!prefecture, std::string_view(e.Key).substr(0, 2), gunFamily,
                         std::string_view(e.Key));
}

}  // namespace

std::vector<std::shared_ptr<TJccItem>> ArrangeMasterList(
    const std::vector<std::shared_ptr<TJccItem>>& entries) {
  std::vector<std::shared_ptr<TJccItem>> all = MergeByNumber(entries);
  auto japanese = [](const std::shared_ptr<TJccItem>& e) {
    return PlaceCategory(e->Key) != CategoryDx;
  };
  auto dxBegin = std::stable_partition(all.begin(), all.end(), japanese);
  std::sort(all.begin(), dxBegin,
            [](const auto& a, const auto& b) { return OrderOf(*a) < OrderOf(*b); });

  std::unordered_map<std::string, std::string> prefectureNames;
  for (auto it = all.begin(); it != dxBegin; ++it) {
    TJccItem& e = **it;
    e.PlaceName = AsciiRoundBrackets(e.PlaceName);
    if (PlaceCategory(e.Key) == CategoryPrefecture) prefectureNames[e.Key] = e.PlaceName;
  }
  for (auto it = all.begin(); it != dxBegin; ++it) {
    TJccItem& e = **it;
    if (PlaceCategory(e.Key) == CategoryPrefecture) continue;
    auto pref = prefectureNames.find(e.Key.substr(0, 2));
    if (pref == prefectureNames.end() || pref->second.empty()) continue;
    if (e.PlaceName.compare(0, pref->second.size(), pref->second) != 0)
      e.PlaceName = pref->second + e.PlaceName;
  }
  return all;
}

}  // namespace zurozi
