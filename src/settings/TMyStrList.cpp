/*
 * Converts the items to and from comma text through the text helpers, and checks the stored index
 * against Items.
 */
#include "settings/TMyStrList.h"

#include "text/CommaText.h"

namespace zurozi {

std::string TMyStrList::CommaText() const { return text::JoinCommaText(Items); }

void TMyStrList::SetCommaText(std::string_view text) { Items = text::SplitCommaText(text); }

int TMyStrList::SelectedIndex() const {
  return ItemIndex >= 0 && static_cast<std::size_t>(ItemIndex) < Items.size() ? ItemIndex : -1;
}

}  // namespace zurozi
