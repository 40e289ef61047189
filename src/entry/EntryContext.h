// What the QSO entry form works on: the station's log, place-name list, marks, user list and
// settings, the clock, and the operator's message box, sounds and status panel.
// The shell hands one of these to every entry form it creates.
#pragma once

#include "common/Interaction.h"

namespace zurozi {

class Clock;
class PlaceMarks;
class TJccList;
class TLog;
class TSettings;
class TUserList;

// The three uses of the form.
enum class FormMode {
  Entry = 0,      // entering new QSOs and editing logged ones
  Condition = 1,  // a search or selection condition
  Template = 2,   // a template record: the defaults, the test-print data
};

struct EntryContext {
  TLog& log;
  TJccList& places;
  PlaceMarks& marks;
  TUserList* users;  // null while no user list is loaded
  TSettings& settings;
  const Clock& clock;
  Prompter& prompter;
  SoundEvents& sounds;
  StatusPanel& status;
};

}  // namespace zurozi
