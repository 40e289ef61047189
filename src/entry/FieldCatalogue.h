// The 37 numbered fields of the entry form's data page: each field's number (its identity in
// the input order), its caption in the input-order editor, its control, its record field, its
// longest text in CP932 bytes, how typed keys are treated, its input-method switch, what a
// double-click on it does and its hint.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

class TSettings;

constexpr int kFieldCount = 37;

// Field numbers.
enum EntryField : int {
  FieldCall = 0, FieldStroke = 1, FieldHisName = 2, FieldCalledBy = 3, FieldHisQTH = 4,
  FieldJCCG = 5, FieldHisHome = 6, FieldGrid = 7, FieldHisRst = 8, FieldMyRst = 9,
  FieldFreq = 10, FieldEmType = 11, FieldOutPut = 12, FieldDate = 13, FieldStaTime = 14,
  FieldEndTime = 15, FieldJstUtc = 16, FieldQslRoute = 17, FieldManager = 18, FieldHisRig = 19,
  FieldHisAnt = 20, FieldMyRig = 21, FieldMyAnt = 22, FieldMyQTH = 23, FieldMyStroke = 24,
  FieldMyJCCG = 25, FieldMyGrid = 26, FieldCardRmks = 27, FieldRmks = 28, FieldQslSend = 29,
  FieldQslRecive = 30, FieldWExcept = 31, FieldHisQrp = 32, FieldHisQrpp = 33, FieldMyQrp = 34,
  FieldMyQrpp = 35, FieldCross = 36,
};

enum class FieldKind { Text, RadioGroup, CheckBox };

// What a double-click on a field or its label does. Shift+Down runs the same in the fields
// with a pick list, a number look-up or the calculator.
enum class FieldAction {
  None,
  PickList,      // the list editor over the field's pick list
  NumberLookup,  // the place-name list form at the typed number
  Calculator,    // the grid-locator calculator
  NowToStart,    // date and start time := now
  NowToEnd,      // end time := now
  ToggleJstUtc,  // JST <-> UTC
};

struct FieldInfo {
  int number = 0;
  std::string caption;  // CP932, as the input-order editor lists it
  std::string control;  // the control's name, e.g. "EditCall"
  FieldKind kind = FieldKind::Text;
  std::size_t maxLength = 0;  // CP932 bytes; 0 for the radio group and the check boxes
  bool upperCase = false;      // typed letters become upper case
  bool keyTranslation = false;  // typed half-width kana become the key's ASCII character
  bool TSettings::*ime = nullptr;  // the settings' IME switch; null: the IME stays closed
  TLogItem::TextMember member = nullptr;  // the record field of a text field
  bool kanaSearch = false;  // a single hiragana searches the place-name list
  FieldAction action = FieldAction::None;
  std::string hint;  // CP932: tool tip, "|", status-bar text; empty for none
};

// The field of number 0 to 36.
const FieldInfo& FieldCatalogue(int field);
const std::string& FieldCaption(int field);
bool IsTextField(int field);

// Whether the input method is open in the field under these settings.
bool ImeOpen(int field, const TSettings& settings);

// The field's double-click action when Shift+Down runs it too, else None.
FieldAction ShiftDownAction(int field);

// Typed characters as the field takes them: key translation, then upper case, as marked.
std::string TypedText(int field, std::string_view typed);

// The text cut to the field's length without leaving half a double-byte character.
std::string FitField(int field, std::string_view text);

}  // namespace zurozi
