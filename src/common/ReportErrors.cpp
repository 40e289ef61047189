/*
 * Only ZError is caught; any other exception passes on to the caller.
 */
#include "common/ReportErrors.h"

#include "common/ZError.h"

namespace zurozi {

bool ReportErrors(Prompter& prompter, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ZError& e) {
    prompter.message(MsgType::Error, MsgButtons::Ok, e.Message());
    return false;
  }
}

}  // namespace zurozi
