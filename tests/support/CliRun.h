// Runs the built zurozi-cli from a test, as an operator would from a shell.
#pragma once

#include <string>
#include <utility>

#include "support/TempDir.h"

namespace zurozi::testing {

// The path of the zurozi-cli program of this build.
std::string CliPath();

// The shell command that runs "zurozi-cli ARGS". A run that has not ended after a generous
// time (minutes, far beyond any test's need) is killed, so that a program that hangs fails
// its test instead of stopping the whole run; the exit status is then 137.
std::string CliCommandLine(const std::string& args);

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

// A folder of its own in which zurozi-cli runs, file names relative to it; standard output
// and standard error of the last run are kept (the messages of a refusal are on the latter).
class CliFolder {
 public:
  // Runs "zurozi-cli ARGS" in the folder; its exit code.
  int Cli(const std::string& args);
  std::string Out() const { return ReadFile(dir / "out.txt"); }
  std::string Err() const { return ReadFile(dir / "err.txt"); }

  TempDir dir;
};

}  // namespace zurozi::testing
