// The QSOs of a log, indexed so that an import can tell a record it already has: the same
// call as worked (case aside), the same start in UTC to the minute, the same band and the
// same mode. Bands and modes compare as ADIF names them (7.025 and 7 are both 40 m; LSB and
// SSB are both SSB); a frequency or mode ADIF has no name for compares as written. Deleted
// records are not indexed: an import may bring a deleted contact back.
#pragma once

#include <cstdint>
#include <vector>

#include "logstore/TLog.h"

namespace zurozi {

class DuplicateIndex {
 public:
  explicit DuplicateIndex(const TLog& log);

  // Indexes a record (which must outlive the index) unless a record of the same QSO is
  // indexed already; false then.
  bool AddIfNew(const TLogItem& item) { return AddIfNew(item, HashOf(item)); }

  // The same in steps, for an import that reads on other threads: the record's hash may be
  // computed anywhere (HashOf touches nothing but the record); Prefetch starts fetching its
  // place in the table, which AddIfNew then finds in the cache rather than waiting for memory.
  static std::uint64_t HashOf(const TLogItem& item);
  void Prefetch(std::uint64_t hash) const;
  bool AddIfNew(const TLogItem& item, std::uint64_t hash);

  // True when two records are the same QSO.
  static bool SameQso(const TLogItem& a, const TLogItem& b);

 private:
  // One open-addressed table of hashes and records, so that a million records cost one
  // allocation rather than a million.
  struct Slot {
    std::uint64_t hash = 0;
    const TLogItem* item = nullptr;
  };
  void Grow();

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace zurozi
