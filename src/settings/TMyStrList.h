// A pick list or history of the settings: a list of strings with the selected index the
// list remembers between uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

struct TMyStrList {
  std::vector<std::string> Items;
  int ItemIndex = 0;  // as stored; may lie outside Items (see SelectedIndex)

  // The items as one comma text, and back (the items replaced; ItemIndex left as it is).
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  // ItemIndex when it names an item, else -1.
  int SelectedIndex() const;

  bool operator==(const TMyStrList&) const = default;
};

}  // namespace zurozi
