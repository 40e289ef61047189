/*
 * Forks a child that runs the work and writes its result into a pipe, while the parent reads the
 * pipe under poll until end of file, the deadline or the byte limit. Bytes come back only after a
 * clean end of file and an exit status of 0; otherwise a child still running is killed, and in
 * every case it is reaped.
 */
#include "platform/picture/IsolatedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace zurozi::picture {

namespace {

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The child's end: run the work, send its bytes, and leave without running the parent's
// exit handlers (they belong to the parent's copy of the program).
[[noreturn]] void RunChild(int fd, const std::function<std::optional<std::string>()>& work) {
  int status = 1;
  try {
    if (const std::optional<std::string> result = work()) {
      WriteAll(fd, *result);
      status = 0;
    }
  } catch (...) {
    // A failure in the child is the same as no result.
  }
  ::_exit(status);
}

}  // namespace

std::optional<std::string> RunIsolated(const std::function<std::optional<std::string>()>& work,
                                       IsolationLimits limits) {
  int fds[2];
  // O_CLOEXEC keeps both ends of the pipe out of any program started with exec.
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(fds[1], work);
  }
  ::close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.milliseconds);
  std::string bytes;
  bool whole = false;
  char buffer[65536];
  for (;;) {
    // The time left is worked out again each round: with 5000 ms and a read at 1200 ms, the next
    // poll waits at most 3800 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    if (n == 0) {
      whole = true;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limits.mostBytes) break;
  }
  ::close(fds[0]);
  // Without end of file the child may still be running or blocked on a full pipe, so it is killed
  // before waitpid waits for it.
  if (!whole) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return bytes;
}

}  // namespace zurozi::picture
