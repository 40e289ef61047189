// The progress box of an import, over the size of the file read: it moves each time the
// bytes read pass the next tenth of the file, not once per record. Positions are ints, so a
// file past 2 GiB is shown in proportion.
#pragma once

#include <cstdint>
#include <string>

#include "common/Interaction.h"

namespace zurozi {

class ImportProgress {
 public:
  // Shows the box with the caption over 0 to the file's size.
  ImportProgress(Progress& progress, const std::string& caption, std::uint64_t size);
  // Hides the box.
  ~ImportProgress();
  ImportProgress(const ImportProgress&) = delete;
  ImportProgress& operator=(const ImportProgress&) = delete;

  // The bytes read so far.
  void ReadTo(std::uint64_t count);

 private:
  int Scaled(std::uint64_t pos) const;

  Progress& progress_;
  std::uint64_t size_;
  int tenthsShown_ = 0;
};

}  // namespace zurozi
