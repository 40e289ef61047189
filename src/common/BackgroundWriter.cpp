/*
 * Runs a thread that takes filled buffers from queued_, writes them to the sink and returns the
 * emptied buffers through spare_ for reuse. The first sink exception is stored under a mutex.
 * Write or Finish then rethrows it in the caller's thread.
 */
#include "common/BackgroundWriter.h"

namespace zurozi {

BackgroundWriter::BackgroundWriter(ByteSink& sink, std::size_t bufferSize)
    : sink_(sink), bufferSize_(bufferSize), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  queued_.Close();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Run() {
  bool failed = false;
  while (std::optional<std::string> buffer = queued_.Take()) {
    if (!failed) {
      try {
        sink_.Write(buffer->data(), buffer->size());
      } catch (...) {
        std::lock_guard lock(failureMutex_);
        failure_ = std::current_exception();
        // Later buffers are still taken after a failure, so a Put never stays blocked on a full
        // queue, but their bytes are not written.
        failed = true;
      }
    }
    buffer->clear();
    spare_.TryPut(std::move(*buffer));
  }
}

void BackgroundWriter::RaiseFailure() {
  std::lock_guard lock(failureMutex_);
  if (failure_) std::rethrow_exception(failure_);
}

void BackgroundWriter::Write(std::string& buffer) {
  RaiseFailure();
  queued_.Put(std::move(buffer));
  if (std::optional<std::string> spare = spare_.TryTake()) {
    buffer = std::move(*spare);
  } else {
    buffer = std::string();
    buffer.reserve(bufferSize_);
  }
}

void BackgroundWriter::Finish() {
  queued_.Close();
  if (thread_.joinable()) thread_.join();
  RaiseFailure();
}

}  // namespace zurozi
