// One writer per log: a second writer, in this process or another, is refused with the
// holder's name; a holder that was killed locks nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "common/ZError.h"
#include "station/LogLock.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace testing;

// The refusal a second writer gets, in UTF-8; empty when the lock was taken.
std::string Refusal(const std::string& log) {
  try {
    LogLock second(log, SJ("zurozi-cli import"));
    return {};
  } catch (const ZError& e) {
    return text::Cp932ToUtf8(e.Message());
  }
}

TEST(LogLock, ASecondWriterIsRefusedWithTheHoldersName) {
  TempDir dir;
  const std::string log = dir / "JA1ZZZ.RVK";
  {
    LogLock first(log, SJ("JA1ZZZ (ZurozI)"));
    EXPECT_EQ(first.LockPath(), LogLock::LockPathFor(log));
    EXPECT_TRUE(FileExists(log + ".lock"));
    const std::string refusal = Refusal(log);
    EXPECT_EQ(refusal.rfind("JA1ZZZ.RVK は JA1ZZZ (ZurozI)、プロセス " + std::to_string(::getpid()) +
                                " が書き込み用に開いています。",
                            0),
              0u)
        << refusal;
    EXPECT_FALSE(FileExists(log));  // the log itself is never touched
  }
  // Let go: the lock file is gone and the next writer takes the lock.
  EXPECT_FALSE(FileExists(log + ".lock"));
  EXPECT_EQ(Refusal(log), "");
}

// Another process holds the lock, then is killed: while it lives this process is refused;
// once it is gone its lock file (left behind) locks nothing.
TEST(LogLock, AnotherProcessHoldsItUntilItEndsHoweverItEnds) {
  TempDir dir;
  const std::string log = dir / "JA1ZZZ.RVK";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    LogLock held(log, SJ("JA1ZZZ (ZurozI)"));
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  const std::string refusal = Refusal(log);
  EXPECT_NE(refusal.find("JA1ZZZ (ZurozI)、プロセス " + std::to_string(pid)), std::string::npos)
      << refusal;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(FileExists(log + ".lock"));
  EXPECT_EQ(Refusal(log), "");
}

// The lock follows the log's real file, whichever path reaches it.
TEST(LogLock, ALinkedLogHasTheLockOfItsRealFile) {
  TempDir dir;
  ASSERT_EQ(::symlink((dir / "real.RVK").c_str(), (dir / "JA1ZZZ.RVK").c_str()), 0);
  LogLock first(dir / "real.RVK", SJ("JA1ZZZ (ZurozI)"));
  EXPECT_EQ(LogLock::LockPathFor(dir / "JA1ZZZ.RVK"), first.LockPath());
  EXPECT_NE(Refusal(dir / "JA1ZZZ.RVK"), "");
}

}  // namespace
}  // namespace zurozi
