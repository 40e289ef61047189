// The operator-facing services a list needs while it loads, saves or walks itself: the
// progress box, the message box and the wait message. The shell hands over its own; tests
// and the batch tool hand over fakes or silent ones.
#pragma once

#include "common/Interaction.h"

namespace zurozi {

struct ListServices {
  Progress& progress;
  Prompter& prompter;
  WaitBox& waitBox;
};

}  // namespace zurozi
