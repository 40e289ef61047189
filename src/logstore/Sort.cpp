#include "logstore/Sort.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "logstore/SortKeys.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// One record of the index: its folded key as a slice of one shared buffer.
struct IndexEntry {
  std::size_t keyAt;
  std::size_t keyLength;
  std::size_t record;  // position in the log before the sort
};

// Calls progress(i) at every twentieth of 0 .. count - 1 and at the last position.
class TwentySteps {
 public:
  TwentySteps(Progress& progress, std::size_t count)
      : progress_(progress), step_(std::max<std::size_t>(1, count / 20)), last_(count - 1) {}
  void At(std::size_t i) {
    if (i % step_ == 0 || i == last_) progress_.progress(static_cast<int>(i));
  }

 private:
  Progress& progress_;
  std::size_t step_, last_;
};

}  // namespace

void SortLog(TLog& log, SortOrder order, Progress& progress) {
  log.SetModified(true);
  const std::string caption =
      order == SortOrder::ByCall ? SJ("ｺｰﾙｻｲﾝによる並び替え") : SJ("日付・時間による並び替え");
  const std::size_t count = log.Count();

  progress.start(caption + SJ("(ｲﾝﾃﾞｯｸｽ作成)"), 0, static_cast<int>(count) - 1);
  std::string keys;
  std::vector<IndexEntry> index;
  index.reserve(count);
  {
    TwentySteps steps(progress, count);
    for (std::size_t i = 0; i < count; ++i) {
      const TLogItem& item = *log.Get(i);
      if (!item.IsDeleted()) {
        const std::string key =
            SortFold(order == SortOrder::ByCall ? CallSortKey(item.Call) : DateSortKey(item));
        index.push_back({keys.size(), key.size(), i});
        keys += key;
      }
      steps.At(i);
    }
  }

  // The old program inserted each record before every record with an equal key, so equal
  // keys came out in reverse order. A stable sort of the reversed list gives that same order
  // in O(n log n).
  std::reverse(index.begin(), index.end());
  const char* base = keys.data();
  std::stable_sort(index.begin(), index.end(), [base](const IndexEntry& a, const IndexEntry& b) {
    // Folded keys compare byte by byte, unsigned; a key that is a prefix of another is less.
    const int c = std::memcmp(base + a.keyAt, base + b.keyAt, std::min(a.keyLength, b.keyLength));
    return c < 0 || (c == 0 && a.keyLength < b.keyLength);
  });

  std::vector<std::unique_ptr<TLogItem>> records = log.TakeAll();
  progress.start(caption + SJ("(並び替え)"), 0, static_cast<int>(index.size()) - 1);
  TwentySteps steps(progress, index.size());
  for (std::size_t i = 0; i < index.size(); ++i) {
    log.Append(std::move(records[index[i].record]));
    steps.At(i);
  }
  progress.hide();
  // The deleted records left in `records` are freed here.
}

}  // namespace zurozi
