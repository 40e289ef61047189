/*
 * Runs the built zurozi-cli under a time limit: through a pipe that keeps standard output, with
 * standard error sent to a file that is read back, or inside a CliFolder with both streams in
 * files. Each turns the wait status into an exit code, or -1.
 */
#include "support/CliRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "support/TempDir.h"

namespace zurozi::testing {

std::string CliPath() {
  const char* build = std::getenv("ZUROZI_BUILD_DIR");
  return std::string(build ? build : ".") + "/zurozi-cli";
}

std::string CliCommandLine(const std::string& args) {
  // Only the program path is quoted; args reach the shell as they are, so callers quote their own.
  return "timeout -s KILL 300 '" + CliPath() + "' " + args;
}

namespace {

// Runs the command line through the shell; its exit code and standard output.
std::pair<int, std::string> RunShell(const std::string& command) {
  std::string out;
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return {-1, out};
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  int status = ::pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

std::pair<int, std::string> RunCli(const std::string& args) {
  return RunShell(CliCommandLine(args) + " 2>/dev/null");
}

CliOutput RunCliWithErrors(const std::string& args) {
  TempDir dir;
  const std::string errFile = dir / "stderr.txt";
  auto [code, out] = RunShell(CliCommandLine(args) + " 2>'" + errFile + "'");
  // The file sits in a TempDir removed on return; if the shell never created it, err is empty.
  return {code, std::move(out), FileExists(errFile) ? ReadFile(errFile) : std::string()};
}

int CliFolder::Cli(const std::string& args) {
  const std::string command =
      "cd '" + dir.path() + "' && " + CliCommandLine(args) + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zurozi::testing
