// The QSOs of a log, indexed so that an import can tell a record it already has: the same
// call as worked (case aside), the same start in UTC to the minute, the same band and the
// same mode. Bands and modes compare as ADIF names them (7.025 and 7 are both 40 m; LSB and
// SSB are both SSB); a frequency or mode ADIF has no name for compares as written. Deleted
// records are not indexed: an import may bring a deleted contact back.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "logstore/TLog.h"

namespace zurozi {

class DuplicateIndex {
 public:
  explicit DuplicateIndex(const TLog& log);

  // Indexes a record (which must outlive the index) unless a record of the same QSO is
  // indexed already; false then.
  bool AddIfNew(const TLogItem& item);

  // The text two records share exactly when they are the same QSO.
  static std::string KeyOf(const TLogItem& item);

 private:
  static std::uint64_t Hash(const std::string& key);
  // Hashes of the keys; a match is confirmed against the record's own key.
  std::unordered_multimap<std::uint64_t, const TLogItem*> records_;
};

}  // namespace zurozi
