// The QSO entry form's logic, free of any window: the records open in it (one sheet each),
// the field values of the sheet shown, the defaults of a new record, registering, the past
// QSOs of the call sign typed, the input order, and (through Aids()) the typing aids. The
// same logic serves the three uses of the form: entering QSOs, editing a search condition
// and editing a template record.
//
// How a widget binds to it
// - Make one EntryForm per form window with the station's EntryContext, the widget's own
//   EntryDialogs (area dialog, place list form, list editor), the shell's EntryNotices, the
//   form mode and InputOrder::Read(ini); then OpenRecord(record) or OpenRecord(nullptr).
//   Modes 1 and 2 open the template record they edit; on OK it has been replaced by the
//   edited copy.
// - The form holds what the controls show. After every call the widget refreshes them from
//   Fields() (texts by field number, route button, check boxes, memo, cards), Title() (empty
//   in modes 1 and 2: the creator's caption stays), TabLabels() and CurrentSheet(),
//   PastQsoStrip(), Past().Positions() (log positions of the past-QSO grid's rows) and
//   MemoHeader(); IsTabStop() says which fields Tab skips.
// - Edits go in as they happen: SetText(n, text) for every change of a text field (typed
//   keys pass TypedText(n, ...) and FitField(n, ...) first), SetChecked, SetRoute, SetMemo.
// - Focus leaving field n: LeaveField(n). A returned text is an error: show it in an error
//   box; the field keeps its text.
// - Enter, Down / Up (outside the memo and the grid): Aids().PlaceSearch(focused), then focus
//   the field it returns, or NextField(focused, true / false).
// - OK, Shift+Enter, Ctrl+Enter: LeaveField(focused), then Register(); Esc: Cancel();
//   Ctrl+N: NewRecord(); Alt+1..9 and tab clicks: SelectSheet(i). Each of these, and
//   OpenRecord, ends with the focus on FirstField(). In modes 1 and 2 a true Register()
//   closes the dialog with OK, Cancel() closes it with Cancel.
// - Double-click on a field or its label, and Shift+Down (ShiftDownAction): the field's
//   FieldCatalogue(n).action: PickList -> Aids().PickFromList(n) (true: focus the next field),
//   NumberLookup -> Aids().NumberList(n), Calculator -> the calculator dialog then
//   SetText(n, locator), NowToStart / NowToEnd / ToggleJstUtc -> Aids(). F4, Shift+F4,
//   Shift+F2, the spin buttons and Shift+Up/Down in the date and time fields -> Aids().
// - Notice 1026: RecordsRebuilt(). Close query: CanClose(). On destruction in mode 0 write
//   Order() back (InputOrder::Write).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "entry/EntryContext.h"
#include "entry/EntrySheets.h"
#include "entry/FieldAids.h"
#include "entry/FieldState.h"
#include "entry/InputOrder.h"
#include "entry/PastQsos.h"

namespace zurozi {

class EntryDialogs;
class EntryNotices;
struct UserInfo;

class EntryForm {
 public:
  EntryForm(EntryContext& context, EntryDialogs& dialogs, EntryNotices& notices, FormMode mode,
            InputOrder order = {});
  EntryForm(const EntryForm&) = delete;
  EntryForm& operator=(const EntryForm&) = delete;

  FormMode Mode() const { return mode_; }

  // --- Sheets ---
  // Opens a sheet for a logged record (or selects its sheet when it is open already), or for
  // a new record with its defaults when record is null.
  void OpenRecord(TLogItem* record);
  void NewRecord() { OpenRecord(nullptr); }
  // Shows sheet i (0-based): the fields go into the sheet left, the sheet chosen is loaded and
  // its call sign looked up. Nothing for the sheet shown or one that does not exist.
  void SelectSheet(std::size_t i);
  std::size_t SheetCount() const { return sheets_.Count(); }
  int CurrentSheet() const { return sheets_.Current(); }
  std::vector<std::string> TabLabels() const { return sheets_.Labels(); }
  // The working copy of the sheet shown (its fields as last stored), or null.
  const TLogItem* CurrentCopy() const;
  // The QSO before the sheet's record: the last of the log for a new record, else the one
  // logged just before it; null when there is none.
  const TLogItem* PreviousQso() const;

  // Registers the record shown: refused with an error box, and nothing changed, when the
  // prefix and suffix are both filled, when the call sign is empty (entry mode), or when the
  // route is "Manager" without a manager. Otherwise a new record is appended to the log (in
  // the entry mode; a new end time first, when it is empty and the settings ask for it), a
  // logged one is changed in place keeping its number and deleted mark; in the entry mode the
  // record's places are marked; the sheet closes (a fresh one opens when it was the last),
  // and the notices go out. True when registered.
  bool Register();
  // Closes the sheet shown without storing it (a fresh one opens when it was the last) and
  // forgets the carried home QTH.
  void Cancel();
  // Whether the form may close: with several sheets open the operator is asked
  // "編集中のデータがあります。終了しますか？".
  bool CanClose();
  // Notice 1026: records were added, removed or reordered. Each sheet finds its record again
  // (a sheet whose record left the log keeps its text as a new record), the past QSOs are
  // looked up again and the title renewed.
  void RecordsRebuilt();

  // --- What the form shows ---
  const FieldValues& Fields() const { return fields_.Values(); }
  const std::string& Title() const { return title_; }
  const std::string& PastQsoStrip() const { return past_.Strip(); }
  const PastQsos& Past() const { return past_; }
  std::string MemoHeader() const;

  // --- Editing the fields ---
  void SetText(int field, std::string text) { fields_.SetText(field, std::move(text)); }
  void SetChecked(int field, bool on) { fields_.Values().SetChecked(field, on); }
  // 0 "JARL", 1 "Direct", 2 "Manager", 3 "NoQSL".
  void SetRoute(int route);
  void SetMemo(std::string memo) { fields_.Values().Memo = std::move(memo); }
  // The card list of the image page and its selected card.
  TQSL_List& Cards() { return fields_.Values().Cards; }

  // Focus leaves a field: see FieldAids::Leave. Leaving the call sign (entry mode only)
  // trims it, names the sheet's tab after it and looks up its past QSOs.
  std::optional<std::string> LeaveField(int field);
  FieldAids& Aids() { return aids_; }
  bool IsTabStop(int field) const { return aids_.IsTabStop(field); }

  // --- Input order ---
  const InputOrder& Order() const { return order_; }
  void SetOrder(const std::vector<int>& fields) { order_ = InputOrder::FromNumbers(fields); }
  int FirstField() const { return order_.First(); }
  int NextField(int from, bool forward) const;

 private:
  // Makes sheet i the one shown (storing the fields into the sheet left when asked) and, in
  // the entry mode, looks up its call sign.
  void Activate(std::size_t i, bool storeLeft);
  void CloseSheetAt(std::size_t i);
  void UpdateTitle();
  void LookUpPastQsos(bool switching);
  void TakeFromPastQsos(bool switching, const UserInfo& user);

  EntryContext& context_;
  EntryNotices& notices_;
  FormMode mode_;
  InputOrder order_;
  EntrySheets sheets_;
  FieldState fields_;
  PastQsos past_;
  FieldAids aids_;
  std::string title_;
  std::string baseCaption_;  // the title as set when the sheet was loaded
};

}  // namespace zurozi
