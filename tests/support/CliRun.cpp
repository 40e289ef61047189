#include "support/CliRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace zurozi::testing {

std::string CliPath() {
  const char* build = std::getenv("ZUROZI_BUILD_DIR");
  return std::string(build ? build : ".") + "/zurozi-cli";
}

std::pair<int, std::string> RunCli(const std::string& args) {
  std::string out;
  std::FILE* p = ::popen((CliPath() + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return {-1, out};
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  int status = ::pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace zurozi::testing
