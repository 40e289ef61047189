/*
 * Fills a new record's fields in a fixed order, so each later source overwrites the earlier one.
 * The order is the JST mark, then the previous QSO's texts, then the clock when RealTime is set,
 * then the non-empty texts of the settings' default record. Texts are read through the member
 * pointer FieldCatalogue gives for each field, so every field in the two lists must have a
 * catalogue entry pointing into TLogItem. The route and boxes are written straight into the field
 * values after all texts.
 */
#include "entry/EntryDefaults.h"

#include "entry/FieldState.h"
#include "entry/RecordFields.h"
#include "entry/ZoneTime.h"
#include "logstore/TLogItem.h"
#include "settings/TSettings.h"

namespace zurozi {

namespace {

// Taken from the previous QSO.
constexpr EntryField kFromPrevious[] = {FieldCalledBy, FieldHisRst, FieldMyRst,  FieldFreq,
                                        FieldEmType,   FieldOutPut, FieldDate,   FieldStaTime};

// Taken from the template when not empty, in this order.
constexpr EntryField kFromTemplate[] = {
    FieldCross,    FieldCall,   FieldStroke,   FieldCalledBy, FieldJCCG,     FieldGrid,
    FieldHisName,  FieldHisRst, FieldMyRst,    FieldFreq,     FieldEmType,   FieldOutPut,
    FieldDate,     FieldStaTime, FieldEndTime, FieldJstUtc,   FieldManager,  FieldMyStroke,
    FieldMyJCCG,   FieldMyGrid, FieldHisQTH,   FieldHisHome,  FieldHisRig,   FieldHisAnt,
    FieldMyRig,    FieldMyAnt,  FieldCardRmks, FieldRmks,     FieldMyQTH};

}  // namespace

void FillDefaults(FieldState& fields, const TLogItem* previous, const TSettings& settings,
                  const Clock& clock) {
  fields.SetText(FieldJstUtc, "J");
  // With a previous QSO, its date and start time are set here and replaced just below when
  // RealTime is on.
  if (previous)
    for (EntryField f : kFromPrevious) fields.SetText(f, (*previous).*FieldCatalogue(f).member);
  if (settings.RealTime) {
    std::string date, time;
    // Runs after the JST/UTC field was set to "J", so the clock is read in the zone that field
    // holds now.
    SetNowToStart(clock, fields[FieldJstUtc], date, time);
    fields.SetText(FieldDate, std::move(date));
    fields.SetText(FieldStaTime, std::move(time));
  }
  if (!settings.UseDefualt) return;
  const TLogItem& t = settings.DefaultRecord;
  for (EntryField f : kFromTemplate) {
    const std::string& value = t.*FieldCatalogue(f).member;
    // An empty template text leaves what the previous QSO or the clock put there; the template's
    // JST/UTC mark is set here too, after the date and times.
    if (!value.empty()) fields.SetText(f, value);
  }
  FieldValues& v = fields.Values();
  // Only a template route not above RouteNoQsl replaces the route; a higher one leaves the route
  // as it was.
  if (t.QslRoute <= RouteNoQsl) v.Route = t.QslRoute;
  // Called without a condition, so the boxes follow the template whatever their values.
  LoadBoxes(t, v);
}

}  // namespace zurozi
