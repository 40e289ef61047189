// The commands of zurozi-cli. Each command file registers its commands with a static
// CliCommandRegistration, so adding a command touches no other file.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zurozi::cli {

// A wrong argument: printed with the command's usage, exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CliCommand {
  std::string usage;    // e.g. "info LOG"
  std::string summary;  // one line
  // Yields the exit code; throws UsageError for bad arguments, ZError for bad files.
  std::function<int(const std::vector<std::string>& args)> run;
};

std::map<std::string, CliCommand>& CliCommands();

struct CliCommandRegistration {
  CliCommandRegistration(const std::string& name, CliCommand command) {
    CliCommands()[name] = std::move(command);
  }
};

}  // namespace zurozi::cli
