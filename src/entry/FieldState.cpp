/*
 * Keeps the form's values; SetText converts the date and times when the JST/UTC text moves away
 * from the remembered mark, and Load resets the mark without converting.
 */
#include "entry/FieldState.h"

#include "entry/RecordFields.h"
#include "entry/ZoneTime.h"

namespace zurozi {

void FieldState::SetText(int field, std::string text) {
  values_[field] = std::move(text);
  if (field != FieldJstUtc || values_[field] == lastMark_) return;
  SwitchJstUtc(lastMark_, values_[FieldJstUtc], values_[FieldDate], values_[FieldStaTime],
               values_[FieldEndTime]);
  lastMark_ = values_[FieldJstUtc];
}

void FieldState::Load(const TLogItem& record) {
  LoadRecord(record, values_);
  lastMark_ = record.JstUtc;
}

void FieldState::Store(TLogItem& record) const { StoreRecord(values_, record); }

}  // namespace zurozi
