// A progress box with the operator's way to stop a long run: from offerStop until hide the
// box offers to stop, and stopRequested tells whether the operator took that offer
// (remembered until the next start). A run checks it between its steps and leaves off
// cleanly (a stopped print run prints and marks nothing).
#pragma once

#include "common/Interaction.h"

namespace zurozi {

class StoppableProgress : public Progress {
 public:
  virtual void offerStop() = 0;
  virtual bool stopRequested() const = 0;
};

// Shows nothing and never stops, for batch work.
class NullStoppableProgress : public StoppableProgress {
 public:
  void start(const std::string&, int, int) override {}
  void progress(int) override {}
  void hide() override {}
  void offerStop() override {}
  bool stopRequested() const override { return false; }
};

}  // namespace zurozi
