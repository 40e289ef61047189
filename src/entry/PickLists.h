// The pick lists behind seven fields of the entry form: the list editor opened over the
// field's list of the settings, and what the field does with the item picked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "entry/EntryContext.h"
#include "settings/TMyStrList.h"

namespace zurozi {

class EntryDialogs;
class FieldState;

struct PickListField {
  int field;
  TMyStrList TSettings::*list;  // the settings' list, kept under its key of "一覧表項目"
  std::string title;            // the list editor's caption (CP932)
  bool appends;                 // the item is added to the end of the field's text
};

// The pick list of a field, or null for a field without one.
const PickListField* PickListOf(int field);

// The list editor over one list of the settings: a copy of its items with its remembered item
// selected. Whatever the result, the list takes back the editor's items and selection (a
// history edited and then cancelled keeps its edits). The item selected on OK; nothing on
// Cancel or when no item is selected.
std::optional<std::string> PickFromStrList(EntryDialogs& dialogs, TMyStrList& list,
                                           const std::string& title, std::size_t maxLength,
                                           bool useIme);

// PickFromList: the list editor over a copy of the field's list, its remembered item
// selected, items as long as the field takes, the input method as the field has it. Whatever
// the result, the list takes back the editor's items and selection. On OK with an item
// selected the field receives it: appended to the remarks fields, in place of the text
// otherwise. A frequency shorter than 7 characters ending in "." asks for the rest in the
// input box "追加入力". True when the focus goes on to the next field (a field that took
// the item in place of its text).
bool PickFromList(EntryContext& context, EntryDialogs& dialogs, FieldState& fields, int field);

}  // namespace zurozi
