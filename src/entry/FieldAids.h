// The typing aids of the entry form's data page, over the fields it shows: what leaving a
// field does, the place searches of the place fields, the current time, the JST/UTC switch,
// the date and time steps, the copy of a field from the previous QSO, the pick lists and the
// place-number list. The call sign's own exit belongs to the form (EntryForm::LeaveField).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "entry/EntryContext.h"

namespace zurozi {

class EntryDialogs;
class FieldState;
class PastQsos;
class TLogItem;
struct TJccItem;

// Where a date or time step comes from: the spin buttons step an empty date too (and report
// it), the Shift+arrow keys leave an empty field alone.
enum class StepKey { SpinButton, ShiftArrow };

class FieldAids {
 public:
  FieldAids(EntryContext& context, EntryDialogs& dialogs, FormMode mode, FieldState& fields,
            const PastQsos& past, std::function<const TLogItem*()> previousQso);

  // Leaving a field other than the call sign: the text is trimmed; a date is normalised
  // ("yyyy-mm-dd"), a time too ("hh:mm"); leaving the prefix or suffix fills an empty home
  // QTH with the one carried from the past QSOs while either is filled, and empties the home
  // QTH when both are empty; leaving a place number looks it up. A date that cannot be read
  // stays as typed and its error text is returned for the widget to show.
  std::optional<std::string> Leave(int field);

  // Enter, Up or Down in a place field (his QTH, his home, my QTH), before the focus moves:
  // "DX" and its kana-key forms search by DX prefix, one hiragana by reading. Returns the
  // field to focus instead of moving on (my grid, after my QTH was chosen), or nothing.
  std::optional<int> PlaceSearch(int field);

  // F4 / Shift+F4 and the double-clicks: date and start time, or end time, := now, in UTC
  // when the JST/UTC field reads UTC.
  void NowToStart();
  void NowToEnd();
  // Double-click on the JST/UTC field: UTC becomes "J", anything else "U"; the date and
  // times shown are converted.
  void ToggleJstUtc();
  // The date (a day) or a time (a minute) one step later or earlier. An empty field is left
  // alone, except that the date's spin buttons report it; a text that cannot be read is left
  // as it is and its error text returned.
  std::optional<std::string> Step(int field, bool later, StepKey key);

  // Shift+F2: the field takes the previous QSO's value; any of my QTH, area, number and grid
  // takes all four. Nothing without a previous QSO.
  void CopyFromPrevious(int field);

  // The pick list of a field (see PickFromList); true when the focus goes on.
  bool PickFromList(int field);
  // The place-name list at the number of a number field (see PlaceNumberList).
  void NumberList(int field);

  // His home QTH is a Tab stop while a prefix or suffix is filled, the manager field while
  // the route "Manager" is checked; every other field always.
  bool IsTabStop(int field) const;

 private:
  void LeavePortable();
  void SearchHisQth(const std::string& kana);
  std::optional<int> SearchOtherQth(int field, const std::string& kana);
  void SoundNotWorked(const TJccItem& entry);

  EntryContext& context_;
  EntryDialogs& dialogs_;
  FormMode mode_;
  FieldState& fields_;
  const PastQsos& past_;
  std::function<const TLogItem*()> previousQso_;
};

}  // namespace zurozi
