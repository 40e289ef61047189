#include "cli/ProgramFolder.h"

#include <unistd.h>

#include <climits>

namespace zurozi::cli {

std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string exe(path, static_cast<std::size_t>(n));
  auto slash = exe.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace zurozi::cli
