/*
 * Picks the first free name in the series .damaged, .damaged2, .damaged3 and copies the file's
 * bytes there atomically. Any ZError is reported as no copy.
 */
#include "common/DamagedCopy.h"

#include <sys/stat.h>

#include "common/AtomicFile.h"
#include "common/ZError.h"

namespace zurozi {

namespace {
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

std::optional<std::string> KeepDamagedCopy(const std::string& path) {
  std::string copy = path + ".damaged";
  for (int n = 2; Exists(copy); ++n) copy = path + ".damaged" + std::to_string(n);
  try {
    WriteFileAtomically(copy, ReadWholeFile(path));
    return copy;
  } catch (const ZError&) {
    return std::nullopt;
  }
}

}  // namespace zurozi
