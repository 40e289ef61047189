// The print commands: every item placed on a card or log layout names one command number,
// and the number decides what the item prints for a QSO record. The numbers are stored in
// layout files, so a number never changes meaning.
#pragma once

#include <cstdint>
#include <string>

#include "common/Clock.h"

namespace zurozi::printing {

struct TCommandInfo {
  std::int32_t CommandNo;
  std::int32_t DefaultLength;  // width in characters; 0 for graphic items
  std::string CommandName;     // CP932; an item's Title when it is created
};

constexpr int kCommandCount = 78;

// Command numbers the printing code refers to by name.
enum CommandNo : int {
  CmdUserText = 0,
  CmdHisQTH = 25,
  CmdDate = 33,
  CmdStartTime = 34,
  CmdEndTime = 35,
  CmdToday = 44,
  CmdNow = 45,
  CmdRowNumber = 62,
  CmdPage = 63,
  CmdPageOfPages = 64,
  CmdComment = 67,
  CmdPicture = 70,
  CmdLine = 71,
  CmdRectangle = 72,
  CmdEllipse = 73,
  CmdMyName = 74,
  CmdMyAddress = 75,
};

// The row of command n; numbers outside 0 to 77 give an empty row with that number.
const TCommandInfo& CommandCatalogue(int n);

// The caption of the command's menu entry in the designer; empty for commands without one.
const std::string& DesignerLabel(int n);

// What the design surface shows for a command before padding. Commands that show the own
// call sign take ownCall; dates and times take now.
std::string PlaceholderText(int n, const std::string& ownCall, const DateTime& now);

// The designer's label suffix for a print condition 0 to 4 (empty for 0 and unknown values).
const std::string& ConditionSuffix(int condition);

// True for the commands whose value is a date or time formatted with the item's mask.
constexpr bool IsDateTimeCommand(int n) {
  return n == CmdDate || n == CmdStartTime || n == CmdEndTime || n == CmdToday || n == CmdNow;
}
// True for the commands that keep a full-width form of their text (FullText).
constexpr bool KeepsFullText(int n) {
  return (n >= 2 && n <= 10) || (n >= 49 && n <= 54) || n == 60;
}
// True for the commands whose printed value is cut to the item's MaxLength.
constexpr bool IsLengthCut(int n) { return n >= 23 && n <= 31; }

}  // namespace zurozi::printing
