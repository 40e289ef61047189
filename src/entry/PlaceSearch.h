// The place searches of the entry form: by one hiragana of the reading within a call area,
// and by the letter prefix of a DX call sign. Each lists the matching entries of the
// place-name list in the list form and hands back the entry the operator chose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry/EntryContext.h"

namespace zurozi {

class EntryDialogs;
struct TJccItem;

// The entries of call area `area` whose reading holds the hiragana (with townOnly, whose
// reading ends in it), as the sorted list form shows them: by the place list's sort key, so in
// number order; with learning on, the picked entries first, the most recently picked at the
// top, then the rest in number order.
std::vector<TJccItem*> KanaMatches(const TJccList& list, std::string_view kana, int area,
                                   bool townOnly, bool learning);

// The entries whose prefix list holds the key as a whole item, in list order.
std::vector<TJccItem*> PrefixMatches(const TJccList& list, std::string_view key);

// KanaPlaceSearch: the area text (a call sign, prefix or portable area) gives the call area;
// without one, or when asked, the area dialog "エリア入力" asks for it (its text, upper-cased,
// becomes the area text). The matching entries are listed; none gives the information box
// "該当するデータはありません。". On a choice the place and number become the entry's name and
// number, the entry becomes the most recently picked, and it is returned. Cancelling the
// list empties the area text. Null when nothing was chosen.
TJccItem* KanaPlaceSearch(EntryContext& context, EntryDialogs& dialogs, std::string& place,
                          std::string& number, std::string& area, bool ask);

// DxPrefixSearch: nothing when prefix, call and suffix are all empty. The prefix text is
// prefix + suffix, or the call sign when both are empty; when asked, the dialog
// "ﾌﾟﾘﾌｨｯｸｽ入力" (preset with the letters of the prefix text when presetLetters, else empty)
// gives it instead, and Cancel ends the search. The entries listing LetterPrefix of it are
// shown; the chosen one is returned. Learning ranks are not changed.
TJccItem* DxPrefixSearch(EntryContext& context, EntryDialogs& dialogs, std::string_view prefix,
                         std::string_view call, std::string_view suffix, bool ask,
                         bool presetLetters);

}  // namespace zurozi
