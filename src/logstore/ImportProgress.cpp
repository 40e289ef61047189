/*
 * Moves a Progress box by bytes read: the constructor starts it over the scaled size, ReadTo moves
 * it for each newly passed tenth, and the destructor hides it.
 */
#include "logstore/ImportProgress.h"

#include <climits>

namespace zurozi {

ImportProgress::ImportProgress(Progress& progress, const std::string& caption, std::uint64_t size)
    : progress_(progress), size_(size) {
  progress_.start(caption, 0, Scaled(size));
}

ImportProgress::~ImportProgress() { progress_.hide(); }

int ImportProgress::Scaled(std::uint64_t pos) const {
  if (size_ <= INT_MAX) return static_cast<int>(pos);
  return static_cast<int>(static_cast<double>(pos) * static_cast<double>(INT_MAX) /
                          static_cast<double>(size_));
}

void ImportProgress::ReadTo(std::uint64_t count) {
  // With size 1000, count 250 lifts tenthsShown_ to 2 and shows 250; a later count of 280 stays
  // under 3000 and returns early.
  if (size_ == 0 || tenthsShown_ >= 10 || count * 10 < size_ * (tenthsShown_ + 1)) return;
  while (tenthsShown_ < 10 && count * 10 >= size_ * (tenthsShown_ + 1)) ++tenthsShown_;
  progress_.progress(Scaled(count < size_ ? count : size_));
}

}  // namespace zurozi
