// The field values the form shows, with the last JST/UTC mark that follows them: whenever the
// JST/UTC field's text changes, the date and the start and end times shown are converted
// between JST and UTC, so that switching the mark back and forth never changes a moment.
#pragma once

#include <string>

#include "entry/FieldValues.h"

namespace zurozi {

class FieldState {
 public:
  const FieldValues& Values() const { return values_; }
  // Direct access, for the check boxes, route, memo and cards (no conversion happens here).
  FieldValues& Values() { return values_; }
  const std::string& operator[](int field) const { return values_[field]; }

  // Sets a text field, as typing or an aid does. A change of the JST/UTC field converts the
  // date and times when it switches between JST and UTC; the mark then follows the field.
  void SetText(int field, std::string text);

  // Shows a record. Its JST/UTC becomes the mark, so that loading never converts.
  void Load(const TLogItem& record);
  void Store(TLogItem& record) const;

  const std::string& LastJstUtcMark() const { return lastMark_; }

 private:
  FieldValues values_;
  std::string lastMark_;  // the JST/UTC field's text before its latest change
};

}  // namespace zurozi
