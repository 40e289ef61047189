#include "common/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/InputFile.h"
#include "common/Messages.h"
#include "common/PathNames.h"
#include "common/ResolvedPath.h"
#include "common/ZError.h"

namespace zurozi {

namespace {

constexpr char kTempMark[] = ".zurozi-tmp-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkstemp
// The longest file name of the usual file systems.
constexpr std::size_t kMaxName = 255;


// Removes the temporary files of this target that nobody writes any more (a killed save):
// a writer holds a lock on its temporary file for as long as it lives.
void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0)
      continue;
    const std::string path = folder + "/" + name;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {}, now {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// The replaced file's owner, group and mode go to the new one, as far as the system lets
// this process give them; a new file gets 0666 less the umask.
void KeepOwnerAndMode(int fd, const std::string& real) {
  struct stat st {};
  if (::stat(real.c_str(), &st) == 0) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    ::fchmod(fd, st.st_mode & 07777);  // after the owner: a change of owner clears set-id bits
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
}

}  // namespace

std::string AtomicFile::TempPrefix(const std::string& targetName) {
  std::string prefix = "." + targetName + kTempMark;
  if (prefix.size() + kRandomPart <= kMaxName) return prefix;
  // Too long: the start of the name and a hash of the whole name (FNV-1a), so that the
  // prefix still belongs to this one target.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : targetName) hash = (hash ^ c) * 16777619u;
  char tag[16];
  std::snprintf(tag, sizeof tag, "~%08x", hash);
  const std::size_t keep = kMaxName - kRandomPart - (sizeof kTempMark - 1) - 1 - 9;
  return "." + targetName.substr(0, keep) + tag + kTempMark;
}

AtomicFile::AtomicFile(std::string target)
    : target_(std::move(target)), real_(FollowLinks(target_)) {
  const std::string folder = FolderOf(real_);
  const std::string prefix = TempPrefix(FileNameOf(real_));
  RemoveStaleTemps(folder, prefix);
  const std::string pattern = folder + "/" + prefix + std::string(kRandomPart, 'X');
  // Locked at once: in use, no other save takes it for a leftover. Should another save's
  // clean-up have taken it in the moment between, it is gone, and another name is made.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkostemp(buf.data(), O_CLOEXEC);
    if (fd < 0) throw EFileError(msg::WithReason(msg::CannotCreate(target_), errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || attempt >= 8) {
      fd_ = fd;
      temp_ = buf.data();
    } else {
      ::close(fd);
    }
  }
  KeepOwnerAndMode(fd_, real_);
}

AtomicFile::~AtomicFile() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

void AtomicFile::Fail(int error) {
  if (error_ == 0) error_ = error;
  throw ZError(msg::WithReason(msg::CannotWrite(target_), error_));
}

void AtomicFile::Write(const char* data, std::size_t size) {
  if (error_ != 0) Fail(error_);
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void AtomicFile::Commit() {
  if (error_ != 0) Fail(error_);
  if (fd_ < 0) Fail(EBADF);
  if (::fsync(fd_) != 0) Fail(errno);
  // Renamed while still open and locked, so that no other save takes it for a stale file.
  if (::rename(temp_.c_str(), real_.c_str()) != 0) Fail(errno);
  temp_.clear();
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed) Fail(errno);
  // Make the rename itself durable.
  int dir = ::open(FolderOf(real_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  AtomicFile file(path);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
}

std::string ReadWholeFile(const std::string& path) {
  std::uint64_t size = 0;
  int fd = OpenInputFile(path, size);  // a regular file only
  std::string out;
  out.reserve(static_cast<std::size_t>(size));
  char buf[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw EFileError(msg::CannotOpen(path));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace zurozi
