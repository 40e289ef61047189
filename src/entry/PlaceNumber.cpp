/*
 * Handles the place-number fields. On leaving the field, the number is looked up and the place
 * name filled in. On request, the whole place list is shown at that number. PutName writes the
 * place only when the current text does not already hold the name.
 */
#include "entry/PlaceNumber.h"

#include "entry/EntryDialogs.h"
#include "places/TJccList.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
void PutName(std::string& place, const std::string& name) {
  // For example, a place text that already contains the found name, with more words around it, is
  // kept unchanged.
  if (!text::ContainsText(place, name)) place = name;
}
}  // namespace

void PlaceNumberExit(TJccList& list, FormMode mode, std::string& number, std::string& place) {
  text::TrimSpacesInPlace(number);
  if (mode == FormMode::Condition || number.empty()) return;
  if (const TJccItem* e = list.FindByNumber(text::UpperAscii(number))) {
    // Replaces the typed text with the entry's stored form of the number.
    number = e->Number;
    PutName(place, e->PlaceName);
  } else {
    place = SJ("** 該当無し **");
  }
}

void PlaceNumberList(EntryContext& context, EntryDialogs& dialogs, std::string& number,
                     std::string& place) {
  if (number.empty()) return;
  TJccList& list = context.places;
  std::vector<TJccItem*> entries;
  entries.reserve(list.Count());
  // Points into the list's items, so the list must not change while the form is open.
  for (std::size_t i = 0; i < list.Count(); ++i) entries.push_back(&list.Item(i));
  std::string chosenNumber = number, chosenPlace = place;
  if (list.FindByNumber(text::UpperAscii(text::TrimSpaces(number)))) {
    // LastFoundIndex is read right after the FindByNumber call on the line above, which is what
    // makes the found entry the selected one.
    const auto chosen = dialogs.ChoosePlace(entries, static_cast<std::size_t>(list.LastFoundIndex));
    if (chosen && *chosen < entries.size()) {
      TJccItem& e = *entries[*chosen];
      chosenNumber = e.Number;
      chosenPlace = e.PlaceName;
      list.LearnPick(e);
    }
  } else {
    context.prompter.message(MsgType::Information, MsgButtons::Ok,
                             SJ("該当するデータはありません。"));
  }
  // When nothing was chosen, the chosen values are still the originals, so the number stays as it
  // was. PutName(place, place) also leaves the place as it is, since the text contains itself.
  number = chosenNumber;
  PutName(place, chosenPlace);
}

}  // namespace zurozi
