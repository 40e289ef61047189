// The values a new record starts with: JST, some fields of the previous QSO, the current date
// and time when the settings ask for them, and the default-values template when it is in use.
#pragma once

namespace zurozi {

class Clock;
class FieldState;
class TLogItem;
class TSettings;

// In this order: JST/UTC := "J"; from the previous QSO (when there is one) the called-by
// text, both reports, frequency, mode, power, date and start time; with RealTime the current
// date and start time; with UseDefualt every non-empty text of the settings' default record
// over the fields (a JST/UTC mark from it converts the date and times already shown), its
// route when it is 0 to 3, and always its three card boxes and four QRP boxes.
void FillDefaults(FieldState& fields, const TLogItem* previous, const TSettings& settings,
                  const Clock& clock);

}  // namespace zurozi
