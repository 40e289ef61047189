// What a print run needs besides the layout and the log: the operator's questions, the
// progress and wait boxes, the clock and the report target.
#pragma once

#include "common/Clock.h"
#include "common/Interaction.h"
#include "printing/ReportTarget.h"
#include "common/StoppableProgress.h"

namespace zurozi::printing {

struct PrintServices {
  Prompter& prompter;
  StoppableProgress& progress;
  WaitBox& waitBox;
  const Clock& clock;
  ReportTarget& target;
};

// How a run ended.
enum class RunOutcome {
  NothingToPrint,  // the operator was told
  NoLayout,        // the layout holds nothing to print with; nothing was shown
  Cancelled,       // the print dialog was cancelled
  Stopped,         // the operator stopped the run: nothing was printed or marked
  Failed,          // the printer or the file refused the document; the operator was told
  Previewed,
  Printed,
};

}  // namespace zurozi::printing
