// Where zurozi-cli finds the program's own files (the master place-name list, the user list
// and its index): the folder of the running program.
#pragma once

#include <string>

namespace zurozi::cli {

std::string ProgramFolder();

}  // namespace zurozi::cli
