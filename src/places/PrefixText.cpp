#include "places/PrefixText.h"

#include <algorithm>

#include "text/Cp932Bytes.h"

namespace zurozi {

std::string CleanPrefix(std::string_view typed) {
  std::string s = text::TrimSpaces(typed);
  while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
  return text::UpperAscii(s);
}

bool AddPrefix(std::vector<std::string>& prefixes, std::string_view typed) {
  std::string p = CleanPrefix(typed);
  if (p.empty()) return false;
  auto same = [&](const std::string& q) { return text::UpperAscii(q) == p; };
  if (std::any_of(prefixes.begin(), prefixes.end(), same)) return false;
  prefixes.push_back(std::move(p));
  return true;
}

}  // namespace zurozi
