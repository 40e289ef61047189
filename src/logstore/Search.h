// The three searches over the log: by call sign, by QSO date, and by a template of field
// conditions (plain or negated). Each hands back the records found, in log order, and the
// title of the search result window; the log itself is not changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "logstore/TLogItem.h"

namespace zurozi {

struct SearchResult {
  std::string pattern;            // the search text as used (CP932); empty for a template
  std::vector<TLogItem*> records;  // owned by the log, in log order
  std::string title;              // the result window's title (CP932)
  std::string hisHome;            // call search: the last non-empty HisHome of the results
};

// The pattern made of an operator's entry: blanks trimmed, kana typed by mistake turned back
// into the keys' characters, letters in upper case.
std::string SearchPatternOf(std::string_view entry);

// Non-deleted records whose Call matches the pattern. The second status panel shows
// "検索中..." meanwhile and gets its text back afterwards. The title carries no user-list
// mark: the caller appends it when the user list exists.
SearchResult SearchByCall(const TLog& log, std::string_view entry, StatusPanel& status);

// Records, deleted ones included, whose Date matches the pattern. An entry without "*" or
// "?" is read as a date first; raises EConvertError when it is not one.
SearchResult SearchByDate(const TLog& log, std::string_view entry, StatusPanel& status);

// Records, deleted ones included, that the template matches (or, negated, does not match).
SearchResult SearchByTemplate(const TLog& log, const TLogItem& conditions, bool negated,
                              StatusPanel& status);

}  // namespace zurozi
