// What tells one version of a file on disk from another: the file itself (device and inode),
// its size and its modification time. A save compares the file with the one it loaded or
// last wrote, so that it never writes over changes made by someone else meanwhile.
#pragma once

#include <cstdint>
#include <string>

namespace zurozi {

struct FileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedSec = 0;
  std::int64_t modifiedNsec = 0;

  // The file a path names now (links followed); exists is false when there is no regular
  // file there.
  static FileIdentity Of(const std::string& path);
  // The same for an open file.
  static FileIdentity OfOpen(int fd);

  bool operator==(const FileIdentity&) const = default;
};

}  // namespace zurozi
