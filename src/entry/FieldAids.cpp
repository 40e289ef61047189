/*
 * Carries out the entry form's typing aids over the FieldState it shares with the form. It
 * normalizes a field when focus leaves it, runs kana and DX place searches, steps dates and times,
 * fills times from the clock, copies from the previous QSO and opens the lists. The search and
 * list helpers receive the context and dialogs, and their results come back as field texts.
 * Messages for the operator are returned as text rather than shown here.
 */
#include "entry/FieldAids.h"

#include "common/ZError.h"
#include "entry/CallSign.h"
#include "entry/DateTimeSteps.h"
#include "entry/FieldState.h"
#include "entry/PastQsos.h"
#include "entry/PickLists.h"
#include "entry/PlaceNumber.h"
#include "entry/PlaceSearch.h"
#include "entry/PlaceSearchKeys.h"
#include "entry/ZoneTime.h"
#include "logstore/RecordText.h"
#include "places/BandIndex.h"
#include "places/TJccList.h"
#include "settings/EventSounds.h"
#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
constexpr int kMyPlaceFields[] = {FieldMyQTH, FieldMyStroke, FieldMyJCCG, FieldMyGrid};

bool IsMyPlaceField(int field) {
  for (int f : kMyPlaceFields)
    if (f == field) return true;
  return false;
}

// The place field that goes with a number field.
int PlaceFieldOf(int numberField) { return numberField == FieldJCCG ? FieldHisQTH : FieldMyQTH; }
}  // namespace

FieldAids::FieldAids(EntryContext& context, EntryDialogs& dialogs, FormMode mode,
                     FieldState& fields, const PastQsos& past,
                     std::function<const TLogItem*()> previousQso)
    : context_(context), dialogs_(dialogs), mode_(mode), fields_(fields), past_(past),
      previousQso_(std::move(previousQso)) {}

std::optional<std::string> FieldAids::Leave(int field) {
  if (!IsTextField(field)) return std::nullopt;
  std::string text = text::TrimSpaces(fields_[field]);
  switch (field) {
    case FieldDate:
      try {
        // A date that does not convert keeps its trimmed text, and the message goes back for the
        // widget to show.
        fields_.SetText(field, NormalizeDate(text));
      } catch (const EConvertError& e) {
        fields_.SetText(field, std::move(text));
        return e.Message();
      }
      return std::nullopt;
    case FieldStaTime:
    case FieldEndTime:
      fields_.SetText(field, NormalizeTime(text));
      return std::nullopt;
    case FieldCross:
    case FieldStroke:
      fields_.SetText(field, std::move(text));
      // The prefix or suffix is stored first because LeavePortable reads both.
      LeavePortable();
      return std::nullopt;
    case FieldJCCG:
    case FieldMyJCCG: {
      FieldValues& v = fields_.Values();
      // Each number goes with its own place field: JCCG with His QTH, My JCCG with My QTH.
      PlaceNumberExit(context_.places, mode_, v[field], v[PlaceFieldOf(field)]);
      return std::nullopt;
    }
    default:
      fields_.SetText(field, std::move(text));
      return std::nullopt;
  }
}

void FieldAids::LeavePortable() {
  // With neither prefix nor suffix the home QTH is cleared; with either one, an empty home QTH
  // takes the carried one, and a typed one is kept.
  if (fields_[FieldCross].empty() && fields_[FieldStroke].empty())
    fields_.SetText(FieldHisHome, "");
  else if (fields_[FieldHisHome].empty())
    fields_.SetText(FieldHisHome, past_.CarriedHome());
}

bool FieldAids::IsTabStop(int field) const {
  if (field == FieldHisHome) return !fields_[FieldCross].empty() || !fields_[FieldStroke].empty();
  // The manager field is a Tab stop only while the route is Manager.
  if (field == FieldManager) return fields_.Values().Route == RouteManager;
  return true;
}

std::optional<int> FieldAids::PlaceSearch(int field) {
  // Fields the catalogue does not mark for kana search return no field, so the caller moves on by
  // the input order.
  if (!FieldCatalogue(field).kanaSearch) return std::nullopt;
  const std::string t = text::TrimSpaces(fields_[field]);
  if (t.empty()) return std::nullopt;
  if (IsDxKeyword(t)) {
    const bool his = field == FieldHisQTH;
    const TJccItem* e = DxPrefixSearch(context_, dialogs_, fields_[FieldCross], fields_[FieldCall],
                                       fields_[FieldStroke], !his, field == FieldHisHome);
    if (!e) return std::nullopt;
    // Only a His QTH search also fills the number field.
    if (his) fields_.SetText(FieldJCCG, e->Number);
    fields_.SetText(field, e->PlaceName);
    return std::nullopt;
  }
  // Text not starting with hiragana gets no search.
  if (!IsHiraganaInitial(t)) return std::nullopt;
  if (field == FieldHisQTH) {
    SearchHisQth(t);
    return std::nullopt;
  }
  return SearchOtherQth(field, t);
}

void FieldAids::SearchHisQth(const std::string& kana) {
  const std::string& prefix = fields_[FieldCross];
  const std::string& suffix = fields_[FieldStroke];
  // The area is the prefix, else the suffix, else the first 3 bytes of the call: "JA1ABC" alone
  // searches with "JA1".
  std::string area = !prefix.empty()   ? prefix
                     : !suffix.empty() ? suffix
                                       : text::CutBytes(fields_[FieldCall], 3);
  std::string place = kana, number = fields_[FieldJCCG];
  const TJccItem* e = KanaPlaceSearch(context_, dialogs_, place, number, area, false);
  fields_.SetText(FieldHisQTH, std::move(place));
  // In condition mode only the place name is written, and the number field keeps what it had.
  if (mode_ != FormMode::Condition) fields_.SetText(FieldJCCG, std::move(number));
  if (e) SoundNotWorked(*e);
}

std::optional<int> FieldAids::SearchOtherQth(int field, const std::string& kana) {
  std::string area;
  // For the home QTH, the area is the number CallArea gives for the call's first 3 bytes, as
  // decimal text; it stays empty when there is none.
  if (field == FieldHisHome)
    if (auto d = CallArea(text::CutBytes(fields_[FieldCall], 3), context_.settings.ExceptPreFix))
      area = std::to_string(*d);
  std::string place = kana, number;
  KanaPlaceSearch(context_, dialogs_, place, number, area, true);
  fields_.SetText(field, std::move(place));
  // Only My QTH outside condition mode also fills My JCCG and My Stroke and sends the focus to My
  // Grid.
  if (field != FieldMyQTH || mode_ == FormMode::Condition) return std::nullopt;
  fields_.SetText(FieldMyJCCG, std::move(number));
  fields_.SetText(FieldMyStroke, FitField(FieldMyStroke, area));
  return FieldMyGrid;
}

// Sound 5 when the place is neither worked nor confirmed on the QSO's band (a frequency
// without a band counts as such), sound 6 when it is worked but not confirmed.
void FieldAids::SoundNotWorked(const TJccItem& entry) {
  const auto slot = BandIndex(fields_[FieldFreq]);
  // A frequency with no band gives bit 0, so both tests fail and the not-worked sound plays; only
  // the first word of each mask is tested.
  const std::uint16_t bit = slot ? BandBit(*slot) : 0;
  const bool worked = (entry.WkdMask[0] & bit) != 0, confirmed = (entry.CfmMask[0] & bit) != 0;
  if (!worked && !confirmed)
    context_.sounds.play(SoundNotWkdCfm);
  else if (worked && !confirmed)
    context_.sounds.play(SoundNotCfm);
}

void FieldAids::NowToStart() {
  std::string date, time;
  // The current JST/UTC mark decides which clock time is written.
  SetNowToStart(context_.clock, fields_[FieldJstUtc], date, time);
  fields_.SetText(FieldDate, std::move(date));
  fields_.SetText(FieldStaTime, std::move(time));
}

void FieldAids::NowToEnd() {
  std::string time;
  SetNowToEnd(context_.clock, fields_[FieldJstUtc], time);
  fields_.SetText(FieldEndTime, std::move(time));
}

void FieldAids::ToggleJstUtc() { fields_.SetText(FieldJstUtc, ToggledJstUtc(fields_[FieldJstUtc])); }

std::optional<std::string> FieldAids::Step(int field, bool later, StepKey key) {
  if (field != FieldDate && field != FieldStaTime && field != FieldEndTime) return std::nullopt;
  const bool empty = text::TrimSpaces(fields_[field]).empty();
  // An empty date stepped by the spin button still reaches StepDate, which raises on empty text,
  // so its message comes back; all other empty cases do nothing.
  if (empty && !(field == FieldDate && key == StepKey::SpinButton)) return std::nullopt;
  try {
    // Dates move one day and times 60 seconds: stepping 23:59 later gives 00:00.
    fields_.SetText(field, field == FieldDate ? StepDate(fields_[field], later ? 1 : -1)
                                              : StepTime(fields_[field], later ? 60 : -60));
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return std::nullopt;
}

void FieldAids::CopyFromPrevious(int field) {
  const TLogItem* previous = previousQso_();
  // Nothing changes without a previous QSO or for a field that is not a text field.
  if (!previous || !IsTextField(field)) return;
  if (!IsMyPlaceField(field)) {
    fields_.SetText(field, (*previous).*FieldCatalogue(field).member);
    return;
  }
  // Any of the four My place fields copies all four, so QTH, stroke, number and grid come from the
  // same QSO.
  for (int f : kMyPlaceFields) fields_.SetText(f, (*previous).*FieldCatalogue(f).member);
}

bool FieldAids::PickFromList(int field) {
  // Qualified so the call reaches the free function, not this member of the same name.
  return zurozi::PickFromList(context_, dialogs_, fields_, field);
}

void FieldAids::NumberList(int field) {
  // Only the two number fields have a number list.
  if (field != FieldJCCG && field != FieldMyJCCG) return;
  FieldValues& v = fields_.Values();
  PlaceNumberList(context_, dialogs_, v[field], v[PlaceFieldOf(field)]);
}

}  // namespace zurozi
