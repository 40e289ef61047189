// What the marking of QSOs tells the Wkd/Cfm tally while the tally exists.
#pragma once

#include <string>

namespace zurozi {

class MarkNotes {
 public:
  virtual ~MarkNotes() = default;
  // A mark was set for the first time: entry number (upper case), band slot (15 when the
  // mask was empty before, for the "  ALL" row), mode class.
  virtual void NoteWorked(const std::string& number, int slot, int modeClass) = 0;
  virtual void NoteConfirmed(const std::string& number, int slot, int modeClass) = 0;
  // The full research is about to clear and mark everything again, and has finished. The
  // tally window minimises itself meanwhile.
  virtual void ResearchStarting() {}
  virtual void ResearchFinished() {}
};

}  // namespace zurozi
