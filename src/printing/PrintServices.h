// What a print run needs besides the layout and the log: the operator's questions, the
// progress and wait boxes, the clock and the report target.
#pragma once

#include "common/Clock.h"
#include "common/Interaction.h"
#include "printing/ReportTarget.h"

namespace zurozi::printing {

struct PrintServices {
  Prompter& prompter;
  Progress& progress;
  WaitBox& waitBox;
  const Clock& clock;
  ReportTarget& target;
};

// How a run ended.
enum class RunOutcome {
  NothingToPrint,  // the operator was told
  NoLayout,        // the layout holds nothing to print with; nothing was shown
  Cancelled,       // the print dialog was cancelled
  Previewed,
  Printed,
};

}  // namespace zurozi::printing
