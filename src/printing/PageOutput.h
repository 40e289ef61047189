// Sending a run's pages to the printer: the wait box while they go, the progress box page by
// page with the offer to stop, and a printer or file that refuses the document told to the
// operator once the boxes are gone.
#pragma once

#include <string>

#include "printing/PrintServices.h"

namespace zurozi::printing {

enum class SendResult { Sent, Stopped, Failed };

SendResult SendPages(ReportTarget& target, Prompter& prompter, StoppableProgress& progress,
                     WaitBox& waitBox, const DisplayList& document, PageRange range,
                     const std::string& caption);
inline SendResult SendPages(PrintServices& s, const DisplayList& document, PageRange range,
                            const std::string& caption) {
  return SendPages(s.target, s.prompter, s.progress, s.waitBox, document, range, caption);
}

// The outcome of a run whose pages were sent, stopped or refused.
RunOutcome OutcomeOf(SendResult result);

}  // namespace zurozi::printing
