/*
 * Keeps a search history most recent first, each text once, at most kSearchHistoryLimit entries.
 */
#include "logstore/SearchHistory.h"

#include <algorithm>

namespace zurozi {

void PutOnTopOfHistory(std::vector<std::string>& history, const std::string& pattern,
                       std::string_view dialogEntry) {
  if (pattern.empty()) return;
  // The dialog's entry is taken off only while it is still the top entry.
  if (!dialogEntry.empty() && !history.empty() && history.front() == dialogEntry)
    history.erase(history.begin());
  std::erase(history, pattern);
  history.insert(history.begin(), pattern);
  if (history.size() > kSearchHistoryLimit) history.resize(kSearchHistoryLimit);
}

}  // namespace zurozi
