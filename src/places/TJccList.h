// The place-name list: award places in file order, each paired with its sort key, read from
// and written to a place-name file, and found by number through a hash index that keeps the
// "first entry wins" answer of a scan from the front.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "places/ListServices.h"
#include "places/TJccItem.h"

namespace zurozi {

// One pair of the list. The entry is shared with the lists of the pick and maintenance
// dialogs, which copy the pairs, not the entries.
struct TJccPair {
  std::string SortKey;
  std::shared_ptr<TJccItem> Item;
};

class TJccList {
 public:
  // masterPath: the master place-name file beside the program, the fall-back of every load.
  TJccList(std::string caption, std::string masterPath, ListServices services);
  TJccList(const TJccList&) = delete;
  TJccList& operator=(const TJccList&) = delete;

  std::string Caption;
  int LastFoundIndex = 0;                     // entry of the last FindByNumber; 0 after a miss
  std::int32_t NextLearnRank = kUnpickedRank;  // learning counter
  bool MasterDirty = false;                   // the maintenance dialog changed the list

  const std::string& MasterPath() const { return masterPath_; }
  ListServices& Services() { return services_; }

  // Appends the entries of a place-name file. When the file cannot be opened the master is
  // loaded instead, fresh: no marks and every learning rank 10000000. When neither opens,
  // the operator is warned and the list stays as it was. A file that does not decode raises
  // ZError and adds nothing.
  void LoadFromFile(const std::string& path);
  // Writes the whole list with the master's time stamp of now; raises ZError on failure, and
  // the file on disk is then left as it was.
  void SaveToFile(const std::string& path) const;
  // True when the file recorded another master time stamp than the master has now (and the
  // master exists). Any failure to read the file gives false.
  bool IsOutdated(const std::string& path) const;
  // Carries the marks and the learning counter of an old station file into this list, entry
  // by number. Raises ZError, changing nothing, when the old file does not decode.
  void TakeOver(const std::string& path);

  // The first entry whose Key equals number byte for byte (callers pass it upper-cased and
  // trimmed); sets LastFoundIndex.
  TJccItem* FindByNumber(std::string_view number);

  std::size_t Count() const { return pairs_.size(); }
  TJccItem& Item(std::size_t index) const { return *pairs_[index].Item; }
  const std::string& SortKey(std::size_t index) const { return pairs_[index].SortKey; }
  const std::vector<TJccPair>& Pairs() const { return pairs_; }

  // Appends an entry under its PlaceSortKey.
  void Append(std::shared_ptr<TJccItem> item);
  // Puts the pairs of the maintenance dialog in place of the list's own.
  void ReplacePairs(std::vector<TJccPair> pairs);
  void Clear();
  // Changes the number of an entry of this list and keeps the look-up in step. An entry's
  // Number or Key changed any other way must be followed by EntriesChanged.
  void Renumber(TJccItem& item, std::string number);
  void EntriesChanged() { indexValid_ = false; }

  // The operator picked this entry from a pick list: it becomes the most recently picked.
  void LearnPick(TJccItem& item);

 private:
  // Index of the first entry with that key, or -1.
  long Lookup(std::string_view key);
  void RebuildIndex();

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::string masterPath_;
  ListServices services_;
  std::vector<TJccPair> pairs_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
  bool indexValid_ = true;
};

}  // namespace zurozi
