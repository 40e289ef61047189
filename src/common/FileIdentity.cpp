/*
 * Fills a FileIdentity from stat or fstat. A failed call, or anything but a regular file, gives
 * the default identity with exists false.
 */
#include "common/FileIdentity.h"

#include <sys/stat.h>

namespace zurozi {

namespace {
FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  id.size = static_cast<std::uint64_t>(st.st_size);
  // With nanoseconds kept, two changes within one second still compare unequal where the file
  // system records them.
  id.modifiedSec = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  id.modifiedNsec = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  return id;
}
}  // namespace

FileIdentity FileIdentity::Of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return FromStat(st);
}

FileIdentity FileIdentity::OfOpen(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return FromStat(st);
}

}  // namespace zurozi
