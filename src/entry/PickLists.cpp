/*
 * Links seven entry-form fields to their lists in the settings, opens the list editor over one of
 * them and puts the picked item into the field. PickListOf looks up the fixed table.
 * PickFromStrList runs the editor on a copy of the list and takes the edits back whatever the
 * outcome. PickFromList joins the two, using the field's length limit and input-method setting,
 * and then either appends the item or replaces the text, completing a frequency when needed.
 */
#include "entry/PickLists.h"

#include <array>

#include "entry/EntryDialogs.h"
#include "entry/FieldState.h"
#include "entry/FrequencyCompletion.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
const std::array<PickListField, 7>& PickListFields() {
  // The table is built once, on the first call, so the pointers PickListOf hands out stay valid
  // for the rest of the run.
  static const std::array<PickListField, 7> fields = {{
      {FieldCalledBy, &TSettings::CalledBy, SJ("呼出/応答"), false},
      {FieldFreq, &TSettings::Freq, SJ("周波数"), false},
      {FieldEmType, &TSettings::EmType, SJ("電波形式"), false},
      {FieldMyRig, &TSettings::MyRig, SJ("当方無線機"), false},
      {FieldMyAnt, &TSettings::MyAnt, SJ("当方ｱﾝﾃﾅ"), false},
      {FieldCardRmks, &TSettings::CardRmks, SJ("ｶｰﾄﾞﾒｯｾｰｼﾞ"), true},
      {FieldRmks, &TSettings::Rmks, SJ("備      考"), true},
  }};
  return fields;
}
}  // namespace

const PickListField* PickListOf(int field) {
  for (const PickListField& p : PickListFields())
    if (p.field == field) return &p;
  return nullptr;
}

std::optional<std::string> PickFromStrList(EntryDialogs& dialogs, TMyStrList& list,
                                           const std::string& title, std::size_t maxLength,
                                           bool useIme) {
  PickListEdit edit{title, list.Items, list.SelectedIndex(), maxLength, useIme};
  const bool ok = dialogs.EditList(edit);
  // The items and selection are written back before `ok` is checked, so edits made in the editor
  // survive Cancel.
  list.Items = std::move(edit.items);
  list.ItemIndex = edit.selected;
  const int selected = list.SelectedIndex();
  if (!ok || selected < 0) return std::nullopt;
  return list.Items[static_cast<std::size_t>(selected)];
}

bool PickFromList(EntryContext& context, EntryDialogs& dialogs, FieldState& fields, int field) {
  const PickListField* pick = PickListOf(field);
  if (!pick) return false;
  const std::optional<std::string> picked =
      PickFromStrList(dialogs, context.settings.*pick->list, pick->title,
                      FieldCatalogue(field).maxLength, ImeOpen(field, context.settings));
  if (!picked) return false;
  const std::string& item = *picked;
  // Appending fields return false, so the focus stays and more items can be added.
  if (pick->appends) {
    fields.SetText(field, FitField(field, fields[field] + item));
    return false;
  }
  fields.SetText(field, FitField(field, item));
  // The item has already been put in at the line above, so if the extra-input box is cancelled the
  // field keeps the bare item.
  if (field == FieldFreq && NeedsFrequencyCompletion(item))
    if (auto typed = context.prompter.input(SJ("追加入力"), item, ""))
      fields.SetText(field, CompleteFrequency(item, *typed));
  return true;
}

}  // namespace zurozi
