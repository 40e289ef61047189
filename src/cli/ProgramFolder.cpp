/*
 * Finds the running program's folder from the /proc/self/exe link, or "." when the link cannot be
 * read.
 */
#include "cli/ProgramFolder.h"

#include <unistd.h>

#include <climits>

#include "common/PathNames.h"

namespace zurozi::cli {

std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  return FolderOf(std::string(path, static_cast<std::size_t>(n)));
}

}  // namespace zurozi::cli
