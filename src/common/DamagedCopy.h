// Keeps a file that could not be read whole under a free name beside it ("<file>.damaged",
// "<file>.damaged2", ...) before anything is written over it.
#pragma once

#include <optional>
#include <string>

namespace zurozi {

// The path of the copy, or nothing when no copy could be made.
std::optional<std::string> KeepDamagedCopy(const std::string& path);

}  // namespace zurozi
