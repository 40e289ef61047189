/*
 * Gives a mode text its Wkd/Cfm mode class from the six mode lists of the settings. ModeClasses
 * splits and upper-cases every list item once, and Of walks the items in list order, so a mode
 * found in two lists takes the class of the earlier list. ModeClass builds that table for a single
 * lookup. ModeClassTab and ModeListAt map a class or an index to a caption or a list, with a
 * fallback for values out of range.
 */
#include "places/ModeClass.h"

#include "text/CommaText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
// Only a to z are changed; every other byte, CP932 bytes included, passes as it is.
char UpperAsciiChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// UpperAscii(mode) == upper, without building the upper-cased copy (a research calls this
// once for every record of the log).
bool SameUpper(std::string_view upper, std::string_view mode) {
  if (upper.size() != mode.size()) return false;
  for (std::size_t i = 0; i < mode.size(); ++i) {
    // A lead byte and its trail byte are compared as a pair without upper-casing, because a trail
    // byte can fall in the a to z range and must not be folded. A lead byte in the last position
    // is treated as a single byte.
    if (text::IsLeadByte(static_cast<unsigned char>(mode[i])) && i + 1 < mode.size()) {
      if (upper[i] != mode[i] || upper[i + 1] != mode[i + 1]) return false;
      ++i;
      continue;
    }
    if (upper[i] != UpperAsciiChar(mode[i])) return false;
  }
  return true;
}
}  // namespace

ModeClasses::ModeClasses(const ModeLists& lists) {
  // The class numbers follow the header (1 CW, 2 AM, 3 SSB), while the walk order puts SSB before
  // AM, so "A3" listed under both SSB and AM would get 3.
  const std::pair<const std::string*, int> order[] = {{&lists.CW, 1},  {&lists.SSB, 3},
                                                      {&lists.AM, 2},  {&lists.FM, 4},
                                                      {&lists.RTTY, 5}, {&lists.SSTV, 6}};
  for (const auto& [list, cls] : order)
    for (const std::string& item : text::SplitCommaText(*list))
      items_.emplace_back(text::UpperAscii(item), cls);
}

int ModeClasses::Of(std::string_view mode) const {
  for (const auto& [item, cls] : items_)
    if (SameUpper(item, mode)) return cls;
  return 0;
}

// Builds the whole table on every call; a loop over many records should hold one ModeClasses
// instead.
int ModeClass(std::string_view mode, const ModeLists& lists) { return ModeClasses(lists).Of(mode); }

const std::string& ModeClassTab(int modeClass) {
  static const std::string tabs[kModeClassCount] = {SJ("全電波形式"), "CW", "AM", "SSB",
                                                    "FM", "RTTY", "SSTV"};
  return tabs[modeClass >= 0 && modeClass < kModeClassCount ? modeClass : 0];
}

const std::string& ModeListAt(const ModeLists& lists, int index) {
  // A static empty string lets the default case return a reference that outlives the call.
  static const std::string none;
  switch (index) {
    case 0: return lists.CW;
    case 1: return lists.SSB;
    case 2: return lists.AM;
    case 3: return lists.FM;
    case 4: return lists.RTTY;
    case 5: return lists.SSTV;
    default: return none;
  }
}

}  // namespace zurozi
