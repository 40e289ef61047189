// The program's command line: "-C" or "/C" (either case) followed by the operator's call
// sign. Options are read while the arguments begin with "-" or "/"; the first other argument
// ends the reading. Any other option letter, or a first argument beginning with "?", makes
// the command line unacceptable and the usage message is shown.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace zurozi::ui {

struct CommandLine {
  bool acceptable = true;
  std::string ownCall;  // CP932, as typed; empty when none was given
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);

// "Usage: ZurozI [-C]\r\n\r\n  options: -C: コールサイン　例） -cJQ1ZZX" in CP932.
const std::string& UsageMessage();

}  // namespace zurozi::ui
