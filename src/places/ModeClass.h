// Mode classes of the Wkd/Cfm marks: 0 all modes, 1 CW, 2 AM, 3 SSB, 4 FM, 5 RTTY, 6 SSTV.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zurozi {

constexpr int kModeClassCount = 7;

// The six mode lists of the settings, each a comma text of CP932 mode names as the options
// dialog holds it. The defaults are the settings' own defaults.
struct ModeLists {
  std::string CW = "CW,A1";
  std::string SSB = "SSB,A3J";
  std::string AM = "AM,A3,A3H";
  std::string FM = "FM,F3";
  std::string RTTY = "RTTY";
  std::string SSTV = "SSTV";
  bool operator==(const ModeLists&) const = default;
};

// The list of index 0 to 5 in the order CW, SSB, AM, FM, RTTY, SSTV (the order of the
// print commands' mode marks); an index outside gives an empty list.
const std::string& ModeListAt(const ModeLists& lists, int index);

// The class of a mode text: the first list (in the order CW, SSB, AM, FM, RTTY, SSTV) that
// holds the mode as a whole item, compared without regard to ASCII case, decides; a mode in
// no list has class 0. Built once from the lists, so that a research over a large log does
// not split the lists again for every record.
class ModeClasses {
 public:
  explicit ModeClasses(const ModeLists& lists = {});
  int Of(std::string_view mode) const;

 private:
  std::vector<std::pair<std::string, int>> items_;  // upper-cased item, class; in list order
};

int ModeClass(std::string_view mode, const ModeLists& lists);

// The tab caption of a mode class (CP932): "全電波形式", "CW", "AM", "SSB", "FM", "RTTY", "SSTV".
const std::string& ModeClassTab(int modeClass);

}  // namespace zurozi
