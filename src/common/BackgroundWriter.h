// Writing a file on a second thread: the caller fills a buffer, hands it over and goes on
// filling the next one while the first is written. A long export so costs the larger of its
// formatting and its writing rather than their sum.
//
// A failure of the sink is not lost: it is raised by the next Write or by Finish, in the
// caller's thread, as the sink raised it. Buffers handed over after a failure are dropped.
#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "common/AtomicFile.h"
#include "common/Handoff.h"

namespace zurozi {

class BackgroundWriter {
 public:
  // Buffers are handed back with at least bufferSize bytes of room.
  BackgroundWriter(ByteSink& sink, std::size_t bufferSize);
  // Without Finish the bytes still queued are dropped; the thread ends either way.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues the buffer's bytes for writing (waiting while two buffers are queued already)
  // and leaves an empty buffer in its place. Raises the failure of an earlier write.
  void Write(std::string& buffer);
  // Waits until every queued byte is written; raises the first failure of the sink.
  void Finish();

 private:
  void Run();
  void RaiseFailure();

  ByteSink& sink_;
  const std::size_t bufferSize_;
  Handoff<std::string> queued_{2};
  Handoff<std::string> spare_{4};  // emptied buffers, so that their room is used again
  std::mutex failureMutex_;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace zurozi
