// The records of one print run, sorted by a key: among equal keys the record added last
// comes first, or, when duplicate keys are refused, the first record added with a key is the
// only one kept. Keys compare without regard to ASCII letter case.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "logstore/TLogItem.h"

namespace zurozi::printing {

class PrintList {
 public:
  explicit PrintList(bool duplicates = true) : duplicates_(duplicates) {}

  // False when the key is already listed and duplicates are refused.
  bool Add(std::string key, TLogItem* record);
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // The records in key order (sorted once, after the last Add).
  const std::vector<TLogItem*>& Sorted();
  void Clear();

 private:
  struct Entry {
    std::string key;  // upper-cased for the comparison
    TLogItem* record;
  };
  bool duplicates_;
  std::vector<Entry> entries_;
  std::unordered_set<std::string> keys_;
  std::vector<TLogItem*> sorted_;
  bool dirty_ = false;
};

}  // namespace zurozi::printing
