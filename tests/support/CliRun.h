// Runs the built zurozi-cli from a test, as an operator would from a shell.
#pragma once

#include <string>
#include <utility>

namespace zurozi::testing {

// The path of the zurozi-cli program of this build.
std::string CliPath();

// Runs "zurozi-cli ARGS" through the shell; its exit code and standard output
// (standard error is dropped).
std::pair<int, std::string> RunCli(const std::string& args);

struct CliOutput {
  int code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The same, keeping standard error as well.
CliOutput RunCliWithErrors(const std::string& args);

}  // namespace zurozi::testing
