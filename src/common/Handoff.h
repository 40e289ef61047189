// A bounded queue between two threads: one side puts items in, the other takes them out in
// the same order. Either side may close it: a put then fails, and a take yields nothing once
// the items put before the close are gone. So a thread that stops early (at the end of its
// work, or because of a failure) never leaves the other one waiting.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace zurozi {

template <typename T>
class Handoff {
 public:
  explicit Handoff(std::size_t capacity) : capacity_(capacity) {}
  Handoff(const Handoff&) = delete;
  Handoff& operator=(const Handoff&) = delete;

  // Waits while the queue is full; false (and the item dropped) when it is closed.
  bool Put(T item) {
    std::unique_lock lock(mutex_);
    notFull_.wait(lock, [&] { return closed_ || items_.size() < capacity_; });
    if (closed_) return false;
    items_.push_back(std::move(item));
    notEmpty_.notify_one();
    return true;
  }

  // Puts the item only when there is room and the queue is open; false (and the item
  // dropped) otherwise. Never waits.
  bool TryPut(T item) {
    std::lock_guard lock(mutex_);
    if (closed_ || items_.size() >= capacity_) return false;
    items_.push_back(std::move(item));
    notEmpty_.notify_one();
    return true;
  }

  // Waits for the next item; nothing once the queue is closed and empty.
  std::optional<T> Take() {
    std::unique_lock lock(mutex_);
    notEmpty_.wait(lock, [&] { return closed_ || !items_.empty(); });
    return PopFront();
  }

  // The next item if one is waiting, without waiting for it.
  std::optional<T> TryTake() {
    std::lock_guard lock(mutex_);
    return PopFront();
  }

  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    notFull_.notify_all();
    notEmpty_.notify_all();
  }

 private:
  std::optional<T> PopFront() {
    if (items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    notFull_.notify_one();
    return item;
  }

  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable notFull_, notEmpty_;
  std::deque<T> items_;
  bool closed_ = false;
};

}  // namespace zurozi
