/*
 * Keeps the result of the log's call-sign search for the form: the positions of the records found,
 * the call sign searched, the carried home QTH and the strip text. LookUp replaces all of these at
 * once. Refresh repeats the search for the remembered call sign, and Latest reads through the
 * stored positions.
 */
#include "entry/PastQsos.h"

#include "entry/EntryTexts.h"
#include "logstore/Search.h"
#include "logstore/TLog.h"

namespace zurozi {

const TLogItem* PastQsos::Latest(const TLog& log) const {
  // Positions are kept in log order, so the last one names the latest past QSO.
  return positions_.empty() ? nullptr : log.Get(positions_.back());
}

void PastQsos::Reset() {
  positions_.clear();
  strip_ = PastQsoStripUnknown();
}

void PastQsos::LookUp(const TLog& log, std::string_view call, StatusPanel& status) {
  SearchResult found = SearchByCall(log, call, status);
  lastCall_ = std::string(call);
  carriedHome_ = std::move(found.hisHome);
  positions_.clear();
  positions_.reserve(found.records.size());
  // A record's RecNo is its 1-based place in the log, set each time it is appended.
  for (const TLogItem* r : found.records) positions_.push_back(static_cast<std::size_t>(r->RecNo - 1));
  const TLogItem* latest = Latest(log);
  strip_ = latest ? PastQsoStrip(*latest) : FirstQsoText();
}

void PastQsos::Refresh(const TLog& log, StatusPanel& status) {
  // LookUp gets its own copy of the call sign, because LookUp overwrites lastCall_ while it works.
  if (!lastCall_.empty()) LookUp(log, std::string(lastCall_), status);
}

}  // namespace zurozi
