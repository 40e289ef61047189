/*
 * Keeps one table row per entry-form field and turns the rows, on first use, into the FieldInfo
 * array that every lookup here reads. Captions and hints are written in UTF-8 in the table and
 * converted to CP932 once, when the array is built, so callers always get CP932 text. Each public
 * function fetches a field's entry through FieldCatalogue and reads one or two of its members. A
 * number outside 0 to 36 makes the bounds-checked lookup throw std::out_of_range.
 */
#include "entry/FieldCatalogue.h"

#include <array>

#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

using A = FieldAction;
// Both are true, and a row writes false for the off case, so U and K only keep the long rows
// readable column by column.
constexpr bool U = true;  // upper case
constexpr bool K = true;  // key translation

// One table line, in the order of the FieldInfo members except the number, which comes from the
// line's index; captions and hints stay UTF-8 until Catalogue converts them.
struct Row {
  const char* caption;  // UTF-8
  const char* control;
  FieldKind kind;
  std::size_t maxLength;
  bool upperCase, keyTranslation;
  bool TSettings::*ime;
  TLogItem::TextMember member;
  bool kanaSearch;
  FieldAction action;
  const char* hint;  // UTF-8
};

// Shared hints; each ends in "|", so its status-bar part, after the bar, is empty.
const char kListHint[] = "[Shift]+↓またはﾀﾞﾌﾞﾙｸﾘｯｸで一覧表|";
const char kKanaHint[] = "ひらがな１文字で検索|";
const char kCalcHint[] = "[Shift]+↓またはﾀﾞﾌﾞﾙｸﾘｯｸで計算|";
const char kNowHint[] = "[F4]またはﾀﾞﾌﾞﾙｸﾘｯｸで現在時間|";

// Short kind names, like A, so each row fits on its lines; the radio group is written out in full.
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind C = FieldKind::CheckBox;

// In field-number order.
const Row kRows[kFieldCount] = {
    {"コールサイン", "EditCall", T, 7, U, K, nullptr, &TLogItem::Call, false, A::None, ""},
    {"移動エリア", "EditStroke", T, 4, U, K, nullptr, &TLogItem::Stroke, false, A::None, ""},
    {"名  前", "EditHisName", T, 12, false, false, &TSettings::ImeHisName, &TLogItem::HisName,
     false, A::None, ""},
    {"呼出／応答", "EditCalledBy", T, 12, false, false, &TSettings::ImeCalledBy,
     &TLogItem::CalledBy, false, A::PickList, kListHint},
    {"運用場所", "EditHisQTH", T, 30, false, false, &TSettings::ImeHisQTH, &TLogItem::HisQTH, true,
     A::None, kKanaHint},
    {"JCC･JCG", "EDITJCCG", T, 6, false, K, nullptr, &TLogItem::JCCG, false, A::NumberLookup, ""},
    {"常置場所", "EditHisHome", T, 30, false, false, &TSettings::ImeHisHome, &TLogItem::HisHome,
     true, A::None, kKanaHint},
    {"グリッド", "EditGrid", T, 6, U, K, nullptr, &TLogItem::Grid, false, A::Calculator, kCalcHint},
    {"HisRST", "EditHisRst", T, 3, false, K, nullptr, &TLogItem::HisRst, false, A::None, ""},
    {"MyRST", "EditMyRST", T, 3, false, K, nullptr, &TLogItem::MyRst, false, A::None, ""},
    {"周波数", "EditFreq", T, 7, false, K, nullptr, &TLogItem::Freq, false, A::PickList, kListHint},
    {"電波形式", "EditEmType", T, 4, U, K, nullptr, &TLogItem::EmType, false, A::PickList,
     kListHint},
    {"出力電力", "EditOutPut", T, 4, false, K, nullptr, &TLogItem::OutPut, false, A::None, ""},
    {"交信日", "EditDate", T, 10, false, K, nullptr, &TLogItem::Date, false, A::NowToStart, kNowHint},
    {"開始時間", "EditStaTime", T, 5, false, K, nullptr, &TLogItem::StaTime, false, A::NowToStart,
     kNowHint},
    {"終了時間", "EditEndTime", T, 5, false, K, nullptr, &TLogItem::EndTime, false, A::NowToEnd,
     "[Shift]+[F4]またはﾀﾞﾌﾞﾙｸﾘｯｸで現在時間|"},
    {"JST/UTC", "EditJstUtc", T, 1, U, K, nullptr, &TLogItem::JstUtc, false, A::ToggleJstUtc,
     "ﾀﾞﾌﾞﾙｸﾘｯｸで JST⇔UTC|"},
    {"カード", "RadioQSL", FieldKind::RadioGroup, 0, false, false, nullptr, nullptr, false, A::None,
     ""},
    {"マネージャー", "EditManager", T, 7, U, K, nullptr, &TLogItem::Manager, false, A::None, ""},
    {"相手無線機", "EditHisRig", T, 40, false, false, &TSettings::ImeHisRig, &TLogItem::HisRig,
     false, A::None, ""},
    {"相手アンテナ", "EditHisAnt", T, 40, false, false, &TSettings::ImeHisAnt, &TLogItem::HisAnt,
     false, A::None, ""},
    {"当方無線機", "EditMyRig", T, 40, false, false, &TSettings::ImeMyRig, &TLogItem::MyRig, false,
     A::PickList, kListHint},
    {"当方アンテナ", "EditMyAnt", T, 40, false, false, &TSettings::ImeMyAnt, &TLogItem::MyAnt,
     false, A::PickList, kListHint},
    {"当方移動地", "EditMyQTH", T, 30, false, false, &TSettings::ImeMyQTH, &TLogItem::MyQTH, true,
     A::None, kKanaHint},
    {"当方移動地エリア", "EditMyStroke", T, 3, U, K, nullptr, &TLogItem::MyStroke, false, A::None,
     ""},
    {"当方移動地JCC･JCG", "EditMyJCCG", T, 6, false, K, nullptr, &TLogItem::MyJCCG, false,
     A::NumberLookup, ""},
    {"当方移動地グリッド", "EditMyGrid", T, 6, U, K, nullptr, &TLogItem::MyGrid, false,
     A::Calculator, kCalcHint},
    {"ｶｰﾄﾞ印刷ｺﾒﾝﾄ", "EditCardRmks", T, 120, false, false, &TSettings::ImeCardRmks,
     &TLogItem::CardRmks, false, A::PickList, kListHint},
    {"備      考", "EditRmks", T, 250, false, false, &TSettings::ImeRmks, &TLogItem::Rmks, false,
     A::PickList, kListHint},
    {"カード発送", "QSLSend", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"カード受領", "QSLRecive", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"Wkd/Cfm除外", "WExcept", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"相手QRP", "HisQRP", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"相手QRPP", "HisQRPP", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"当方QRP", "MyQRP", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"当方QRPP", "MyQRPP", C, 0, false, false, nullptr, nullptr, false, A::None, ""},
    {"相互運用", "EditCross", T, 4, U, K, nullptr, &TLogItem::Cross, false, A::None, ""},
};

// The lambda builds the array on the first call only, since a function-local static is initialised
// a single time. Index i of kRows becomes field number i, so the rows must follow the EntryField
// order.
const std::array<FieldInfo, kFieldCount>& Catalogue() {
  static const std::array<FieldInfo, kFieldCount> fields = [] {
    std::array<FieldInfo, kFieldCount> out;
    for (int i = 0; i < kFieldCount; ++i) {
      const Row& r = kRows[i];
      // Captions and hints are converted here; control names, lengths, flags and member pointers
      // are copied as they stand.
      out[i] = {i,           text::Utf8ToCp932(r.caption), r.control,      r.kind,
                r.maxLength, r.upperCase,                  r.keyTranslation, r.ime,
                r.member,    r.kanaSearch,                 r.action,       text::Utf8ToCp932(r.hint)};
    }
    return out;
  }();
  return fields;
}

}  // namespace

const FieldInfo& FieldCatalogue(int field) {
  // at() checks the range: a negative number becomes a huge size_t and, like 37 or more, throws
  // std::out_of_range instead of reading past the array.
  return Catalogue().at(static_cast<std::size_t>(field));
}

const std::string& FieldCaption(int field) { return FieldCatalogue(field).caption; }

bool IsTextField(int field) { return FieldCatalogue(field).kind == FieldKind::Text; }

bool ImeOpen(int field, const TSettings& settings) {
  const FieldInfo& f = FieldCatalogue(field);
  // A field without an IME switch keeps the input method closed whatever the settings say;
  // otherwise the member pointer picks the setting, e.g. FieldHisName reads settings.ImeHisName.
  return f.ime != nullptr && settings.*f.ime;
}

FieldAction ShiftDownAction(int field) {
  FieldAction a = FieldCatalogue(field).action;
  // Only these three actions answer Shift+Down; the now and JST/UTC actions stay with the
  // double-click, so FieldDate gives None here.
  return a == A::PickList || a == A::NumberLookup || a == A::Calculator ? a : A::None;
}

std::string TypedText(int field, std::string_view typed) {
  const FieldInfo& f = FieldCatalogue(field);
  std::string out(typed);
  // Key translation runs first, so in fields marked for both, such as the call sign, the
  // characters it produces are then upper-cased.
  if (f.keyTranslation) text::KanaKeyFixInPlace(out);
  if (f.upperCase) text::UpperAsciiInPlace(out);
  return out;
}

std::string FitField(int field, std::string_view text) {
  const FieldInfo& f = FieldCatalogue(field);
  // CutBytes counts CP932 bytes against maxLength; the radio group and check boxes hold no text
  // and always get an empty string.
  return f.kind == FieldKind::Text ? text::CutBytes(text, f.maxLength) : std::string();
}

}  // namespace zurozi
