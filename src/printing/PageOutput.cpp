/*
 * Sends a composed document to the report target inside a wait box and a stoppable progress box.
 * It maps the result to SendResult, and OutcomeOf maps that to a run outcome.
 */
#include "printing/PageOutput.h"

#include <optional>

#include "common/ZError.h"

namespace zurozi::printing {

SendResult SendPages(ReportTarget& target, Prompter& prompter, StoppableProgress& progress,
                     WaitBox& waitBox, const DisplayList& document, PageRange range,
                     const std::string& caption) {
  waitBox.show(caption);
  progress.start(caption, range.from, range.to);
  progress.offerStop();
  bool sent = false;
  std::optional<std::string> failure;
  try {
    // A false result from Print, without an exception, is taken as a stop by the operator.
    sent = target.Print(document, range, progress);
  } catch (const ZError& e) {
    // Told below, once the boxes are gone: the run ends with nothing marked.
    failure = e.Message();
  }
  progress.hide();
  waitBox.hide();
  if (failure) {
    prompter.message(MsgType::Error, MsgButtons::Ok, *failure);
    return SendResult::Failed;
  }
  // Sent maps to Printed, Stopped to Stopped, and anything else to Failed.
  return sent ? SendResult::Sent : SendResult::Stopped;
}

RunOutcome OutcomeOf(SendResult result) {
  switch (result) {
    case SendResult::Sent: return RunOutcome::Printed;
    case SendResult::Stopped: return RunOutcome::Stopped;
    default: return RunOutcome::Failed;
  }
}

}  // namespace zurozi::printing
