// The place-number fields of the entry form (his JCC/JCG with his QTH, mine with my QTH):
// the look-up when the number is left, and the list form opened at the number.
#pragma once

#include <string>

#include "entry/EntryContext.h"

namespace zurozi {

class EntryDialogs;

// Leaving the number field: the number is trimmed; in the condition mode nothing more. A
// number found in the place-name list (compared in upper case) becomes the entry's number,
// and the place becomes the entry's name unless it already contains it; a number not found
// puts "** 該当無し **" into the place.
void PlaceNumberExit(TJccList& list, FormMode mode, std::string& number, std::string& place);

// The list form at the number (double-click or Shift+Down in the number field): nothing for
// an empty number. The whole place-name list is shown with the number's entry selected; a
// choice
// sets the number and the place (unless the place already contains the name) and the entry
// becomes the most recently picked. A number not in the list gives "該当するデータはありません。".
void PlaceNumberList(EntryContext& context, EntryDialogs& dialogs, std::string& number,
                     std::string& place);

}  // namespace zurozi
