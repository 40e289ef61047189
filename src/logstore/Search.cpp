#include "logstore/Search.h"

#include <cstdio>

#include "logstore/RecordText.h"
#include "logstore/WildMatch.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Shows "検索中..." in the second status panel while a search runs, and puts the previous
// text back when it ends, also when it ends by an error.
class SearchingNotice {
 public:
  explicit SearchingNotice(StatusPanel& status) : status_(status) {
    status_.save();
    status_.set(SJ("検索中..."));
  }
  ~SearchingNotice() { status_.restore(); }
  SearchingNotice(const SearchingNotice&) = delete;
  SearchingNotice& operator=(const SearchingNotice&) = delete;

 private:
  StatusPanel& status_;
};

// "  (%5d件)": the number of results, right-aligned in five places.
std::string CountText(std::size_t count) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "  (%5zu", count);
  return buf + SJ("件)");
}

// Each record lives apart in memory: asking for the flags and the searched field of a record
// some places ahead lets the wait for memory overlap the comparisons.
void PrefetchAhead(const TLog& log, std::size_t i, TLogItem::TextMember field) {
  constexpr std::size_t kDistance = 16;
  if (const TLogItem* ahead = log.Get(i + kDistance)) {
    const char* text = reinterpret_cast<const char*>(&(ahead->*field));
    __builtin_prefetch(ahead);
    __builtin_prefetch(text);
    __builtin_prefetch(text + sizeof(std::string) - 1);
  }
}

std::string PatternTitle(const std::string& head, const SearchResult& r) {
  return head + " [" + r.pattern + "]" + CountText(r.records.size());
}

}  // namespace

std::string SearchPatternOf(std::string_view entry) {
  return text::UpperAscii(text::KanaKeyFix(text::TrimSpaces(entry)));
}

SearchResult SearchByCall(const TLog& log, std::string_view entry, StatusPanel& status) {
  SearchResult r;
  r.pattern = SearchPatternOf(entry);
  {
    SearchingNotice notice(status);
    const WildPattern pattern(r.pattern);
    for (std::size_t i = 0; i < log.Count(); ++i) {
      TLogItem* item = log.Get(i);
      PrefetchAhead(log, i, &TLogItem::Call);
      if (item->IsDeleted() || !pattern.Matches(item->Call)) continue;
      r.records.push_back(item);
      if (!item->HisHome.empty()) r.hisHome = item->HisHome;
    }
  }
  r.title = PatternTitle(SJ("ｺｰﾙｻｲﾝによる検索の結果"), r);
  return r;
}

SearchResult SearchByDate(const TLog& log, std::string_view entry, StatusPanel& status) {
  SearchResult r;
  r.pattern = SearchPatternOf(entry);
  if (r.pattern.find_first_of("*?") == std::string::npos) r.pattern = NormalizeDate(r.pattern);
  {
    SearchingNotice notice(status);
    const WildPattern pattern(r.pattern);
    for (std::size_t i = 0; i < log.Count(); ++i) {
      TLogItem* item = log.Get(i);
      PrefetchAhead(log, i, &TLogItem::Date);
      if (pattern.Matches(item->Date)) r.records.push_back(item);
    }
  }
  r.title = PatternTitle(SJ("交信日による検索の結果"), r);
  return r;
}

SearchResult SearchByTemplate(const TLog& log, const TLogItem& conditions, bool negated,
                              StatusPanel& status) {
  SearchResult r;
  {
    SearchingNotice notice(status);
    for (std::size_t i = 0; i < log.Count(); ++i) {
      TLogItem* item = log.Get(i);
      if (conditions.Matches(*item) != negated) r.records.push_back(item);
    }
  }
  r.title = SJ("複合条件による検索の結果") + CountText(r.records.size());
  return r;
}

}  // namespace zurozi
