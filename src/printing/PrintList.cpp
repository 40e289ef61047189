/*
 * Collects the records of one print run with an upper-cased key and yields them in key order. Add
 * may be called any number of times; Sorted re-sorts only when an Add came after the last sort,
 * and its vector stays valid until the next Sorted or Clear. Keys compare bytewise after
 * upper-casing, so "ja1abc" and "JA1ABC" count as the same key.
 */
#include "printing/PrintList.h"

#include <algorithm>

#include "text/Cp932Bytes.h"

namespace zurozi::printing {

bool PrintList::Add(std::string key, TLogItem* record) {
  key = text::UpperAscii(key);
  // The key set is filled only when duplicates are refused, so a list that allows duplicates never
  // consults it.
  if (!duplicates_ && !keys_.insert(key).second) return false;
  entries_.push_back({std::move(key), record});
  dirty_ = true;
  return true;
}

const std::vector<TLogItem*>& PrintList::Sorted() {
  if (dirty_) {
    // Reversing first makes the stable sort put the later of equal keys first.
    std::vector<Entry> order(entries_.rbegin(), entries_.rend());
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    sorted_.clear();
    sorted_.reserve(order.size());
    for (const Entry& e : order) sorted_.push_back(e.record);
    dirty_ = false;
  }
  return sorted_;
}

void PrintList::Clear() {
  entries_.clear();
  keys_.clear();
  sorted_.clear();
  dirty_ = false;
}

}  // namespace zurozi::printing
