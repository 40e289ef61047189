// One writer per log. A program or command that will write a log holds a LogLock on it from
// the load to its last save; a second writer is refused, with a message that names the one
// holding it.
//
// The lock is an exclusive advisory lock (flock) on a lock file beside the log: the log's
// real path (links followed) with ".lock" added. It is not taken on the log itself, because
// every save renames a new file over the log. The lock file holds the holder's name and
// process number, for the refusal message. The system lets go of the lock when the holder
// ends, however it ends, so a lock file left by a killed process locks nothing; a holder
// removes its lock file when it lets go.
#pragma once

#include <string>

namespace zurozi {

class LogLock {
 public:
  // Takes the lock of the log at logPath for holder (CP932, e.g. "JA1ZZZ (ZurozI)" or
  // "zurozi-cli import"). Raises ZError naming the log and the holder when another writer
  // holds it, EFileError with the system's reason when the lock file cannot be made.
  LogLock(const std::string& logPath, const std::string& holder);
  // Lets go of the lock and removes the lock file.
  ~LogLock();
  LogLock(const LogLock&) = delete;
  LogLock& operator=(const LogLock&) = delete;

  const std::string& LockPath() const { return lockPath_; }

  // "<real path of the log>.lock"
  static std::string LockPathFor(const std::string& logPath);

 private:
  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace zurozi
