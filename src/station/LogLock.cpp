#include "station/LogLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "common/Messages.h"
#include "common/ResolvedPath.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// A lock file can vanish between opening and locking it (its holder let go and removed it);
// the lock is then taken again on the file that is there now. A few rounds are plenty.
constexpr int kAttempts = 16;

bool SameFile(int fd, const std::string& path) {
  struct stat held {}, now {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &now) == 0 &&
         held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

// "<holder>\n<process number>\n"
void WriteHolder(int fd, const std::string& holder) {
  const std::string text = holder + "\n" + std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

// The holder's name and process number as the refusal names them.
std::string HolderOf(int fd) {
  char buf[512];
  ssize_t n = ::pread(fd, buf, sizeof buf, 0);
  std::string_view text(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  const auto nl = text.find('\n');
  const std::string_view name = text.substr(0, nl);
  std::string_view pid = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  pid = pid.substr(0, pid.find('\n'));
  if (name.empty()) return SJ("ほかのプログラム");
  std::string out(name);
  if (!pid.empty()) out += SJ("、プロセス ") + std::string(pid);
  return out;
}

}  // namespace

std::string LogLock::LockPathFor(const std::string& logPath) {
  return CanonicalPath(logPath) + ".lock";
}

LogLock::LogLock(const std::string& logPath, const std::string& holder)
    : lockPath_(LockPathFor(logPath)) {
  for (int attempt = 0; attempt < kAttempts && fd_ < 0; ++attempt) {
    int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A lock file another user made: locking needs only reading.
    if (fd < 0 && errno == EACCES) fd = ::open(lockPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw EFileError(msg::WithReason(msg::CannotCreate(lockPath_), errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      const std::string who = HolderOf(fd);
      ::close(fd);
      if (error == EWOULDBLOCK)
        throw ZError(msg::PathText(msg::FileNameOf(logPath)) + SJ(" は ") + who +
                     SJ(" が書き込み用に開いています。\r\n同時に二つのプログラムから書き込むことはできません。"));
      throw EFileError(msg::WithReason(msg::CannotCreate(lockPath_), error));
    }
    if (SameFile(fd, lockPath_))
      fd_ = fd;
    else
      ::close(fd);
  }
  if (fd_ < 0) throw EFileError(msg::CannotCreate(lockPath_));
  WriteHolder(fd_, holder);
}

LogLock::~LogLock() {
  // Removed while still held, so that nobody takes a lock on a file about to vanish without
  // noticing (see the constructor).
  ::unlink(lockPath_.c_str());
  ::close(fd_);
}

}  // namespace zurozi
