// The wait message shown for the life of a scope, hidden however the work in between ends.
#pragma once

#include <string>

#include "common/Interaction.h"

namespace zurozi {

class WaitMessage {
 public:
  WaitMessage(WaitBox& box, const std::string& text) : box_(box) { box_.show(text); }
  ~WaitMessage() { box_.hide(); }
  WaitMessage(const WaitMessage&) = delete;
  WaitMessage& operator=(const WaitMessage&) = delete;

 private:
  WaitBox& box_;
};

}  // namespace zurozi
