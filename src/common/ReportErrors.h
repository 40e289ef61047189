// The one place where a raised ZError meets the operator: a command runs its work through
// ReportErrors, which shows the error's message in an error box and tells the command that
// the work did not complete. Routines below the command level raise; they never show.
#pragma once

#include <functional>

#include "common/Interaction.h"

namespace zurozi {

// Runs work; a ZError it raises is shown as an error box with an OK button. True when the
// work ran to its end.
bool ReportErrors(Prompter& prompter, const std::function<void()>& work);

}  // namespace zurozi
