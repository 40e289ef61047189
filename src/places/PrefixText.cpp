/*
 * Normalises typed DX prefixes and keeps the list free of entries that differ only in case.
 */
#include "places/PrefixText.h"

#include <algorithm>

#include "text/Cp932Bytes.h"

namespace zurozi {

std::string CleanPrefix(std::string_view typed) {
  std::string s = text::TrimSpaces(typed);
  while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
  return text::UpperAscii(s);
}

int FindPrefix(const std::vector<std::string>& prefixes, std::string_view cleaned) {
  const std::string upper = text::UpperAscii(cleaned);
  // Each stored prefix is upper-cased for the comparison, so an entry kept as "vk" still matches;
  // the first match wins.
  auto same = [&](const std::string& q) { return text::UpperAscii(q) == upper; };
  auto at = std::find_if(prefixes.begin(), prefixes.end(), same);
  return at == prefixes.end() ? -1 : static_cast<int>(at - prefixes.begin());
}

bool AddPrefix(std::vector<std::string>& prefixes, std::string_view typed) {
  std::string p = CleanPrefix(typed);
  // Typed text made only of blanks and digits cleans to empty and is refused.
  if (p.empty() || FindPrefix(prefixes, p) >= 0) return false;
  prefixes.push_back(std::move(p));
  return true;
}

}  // namespace zurozi
