/*
 * Two place searches for the entry form. The kana search turns the area text into a call-area
 * digit, asking for it when needed, then filters and sorts the place list by reading. The DX
 * search builds a letter prefix and finds the entries that list it. Both go through ChooseFrom,
 * which shows an information box when nothing matches. Only the kana search records the pick for
 * learning.
 */
#include "entry/PlaceSearch.h"

#include <algorithm>

#include "entry/CallSign.h"
#include "entry/EntryDialogs.h"
#include "entry/KanaSearchItems.h"
#include "entry/PlaceSearchKeys.h"
#include "places/TJccList.h"
#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// The text an area or prefix dialog hands back: kana typed with the kana lock on become the
// keys' characters, letters upper case.
std::string DialogText(const std::string& typed) {
  // Kana keys are fixed first and the result is then upper-cased, so letters from either step come
  // out upper case.
  return text::UpperAscii(text::KanaKeyFix(typed));
}

// Shows the entries in the list form with the first selected; the one chosen, or null.
TJccItem* ChooseFrom(EntryContext& context, EntryDialogs& dialogs,
                     const std::vector<TJccItem*>& entries) {
  if (entries.empty()) {
    context.prompter.message(MsgType::Information, MsgButtons::Ok,
                             SJ("該当するデータはありません。"));
    return nullptr;
  }
  const auto chosen = dialogs.ChoosePlace(entries, 0);
  // An index outside the list counts as no choice.
  return chosen && *chosen < entries.size() ? entries[*chosen] : nullptr;
}

}  // namespace

std::vector<TJccItem*> KanaMatches(const TJccList& list, std::string_view kana, int area,
                                   bool townOnly, bool learning) {
  std::vector<TJccItem*> out;
  // Keeps the order KanaSearchItems sorted by. The sort texts are dropped.
  for (const TJccPair& p : KanaSearchItems(list, kana, area, townOnly, learning))
    out.push_back(p.Item.get());
  return out;
}

std::vector<TJccItem*> PrefixMatches(const TJccList& list, std::string_view key) {
  std::vector<TJccItem*> out;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    TJccItem& e = list.Item(i);
    // Matches only a whole element of the entry's prefix list, not part of one.
    if (std::find(e.Prefixes.begin(), e.Prefixes.end(), key) != e.Prefixes.end())
      out.push_back(&e);
  }
  return out;
}

TJccItem* KanaPlaceSearch(EntryContext& context, EntryDialogs& dialogs, std::string& place,
                          std::string& number, std::string& area, bool ask) {
  const TSettings& s = context.settings;
  std::optional<int> digit = CallArea(area, s.ExceptPreFix);
  // An area text that gives no call area is cleared, so the dialog opens empty.
  if (!digit) area.clear();
  if (ask || area.empty()) {
    // If the dialog is cancelled, the earlier digit is kept: a valid area still searches, and a
    // missing one leads to the "no data" box.
    if (auto typed = dialogs.AskArea(SJ("エリア入力"), area)) {
      area = DialogText(*typed);
      digit = CallArea(area, s.ExceptPreFix);
    }
  }
  std::vector<TJccItem*> entries;
  // Without a digit the list stays empty, and ChooseFrom reports that nothing was found.
  if (digit) entries = KanaMatches(context.places, place, *digit, s.TownOnly, s.GakuShu);
  TJccItem* chosen = ChooseFrom(context, dialogs, entries);
  if (!chosen) {
    // When the list was empty, ChooseFrom has already shown its message and the area text is kept.
    if (!entries.empty()) area.clear();  // the list was cancelled
    return nullptr;
  }
  number = chosen->Number;
  place = chosen->PlaceName;
  context.places.LearnPick(*chosen);
  return chosen;
}

TJccItem* DxPrefixSearch(EntryContext& context, EntryDialogs& dialogs, std::string_view prefix,
                         std::string_view call, std::string_view suffix, bool ask,
                         bool presetLetters) {
  if (prefix.empty() && call.empty() && suffix.empty()) return nullptr;
  // For example, prefix "" and suffix "" fall back to the whole call sign.
  std::string prefixText = std::string(prefix) + std::string(suffix);
  if (prefixText.empty()) prefixText = call;
  if (ask) {
    auto typed = dialogs.AskArea(SJ("ﾌﾟﾘﾌｨｯｸｽ入力"),
                                 presetLetters ? LetterPrefix(prefixText) : std::string());
    if (!typed) return nullptr;
    prefixText = DialogText(*typed);
  }
  // LetterPrefix is applied again, so text typed in the dialog is cut down to its letter prefix
  // too.
  return ChooseFrom(context, dialogs, PrefixMatches(context.places, LetterPrefix(prefixText)));
}

}  // namespace zurozi
