// The modal dialogs the entry form's typing aids open: the area/prefix input, the place-name
// list form and the list editor. The widget implements them with the real dialogs, the tests
// with scripted answers. Message boxes and the input box go through the Prompter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zurozi {

struct TJccItem;

// A pick list handed to the list editor: its caption, a copy of its items and the selected
// index (-1 for none), the longest item the editor takes and whether the input method opens
// while an item is typed. The editor hands back the items and selection as they are at close.
struct PickListEdit {
  std::string title;
  std::vector<std::string> items;
  int selected = -1;
  std::size_t maxLength = 0;
  bool useIme = false;
};

class EntryDialogs {
 public:
  virtual ~EntryDialogs() = default;
  // The area input dialog with this caption ("エリア入力" or "ﾌﾟﾘﾌｨｯｸｽ入力") and the text
  // preset; the text on OK, nothing on Cancel.
  virtual std::optional<std::string> AskArea(const std::string& caption,
                                             const std::string& text) = 0;
  // The place-name list form, modal, listing these entries in this order with one selected;
  // the position of the entry chosen on OK, nothing on Cancel. The number look-up hands over
  // the whole place-name list: the form fills and empties a list that long under the wait
  // box "しばらくお待ちください。".
  virtual std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>& entries,
                                                 std::size_t selected) = 0;
  // The list editor over a pick list; true on OK. Edits are handed back in either case.
  virtual bool EditList(PickListEdit& edit) = 0;
  // The list editor in its input-order use (reorder only, "ﾃﾞﾌｫﾙﾄ(&D)" restores 0 to 36):
  // the captions of the field numbers in number order and the order shown; the new order on
  // OK, nothing on Cancel.
  virtual std::optional<std::vector<int>> EditInputOrder(
      const std::string& caption, const std::vector<std::string>& captionsByNumber,
      const std::vector<int>& order) = 0;
};

}  // namespace zurozi
