/*
 * Walks a 1-based slice of the log, reporting each position to the progress box and stopping early
 * when the visitor returns false. It also decides whether a template-based run takes a record.
 */
#include "printing/RunSelection.h"

#include <algorithm>

#include "text/Cp932Convert.h"

namespace zurozi::printing {

void WalkPositions(const TLog& log, int startPos, int endPos, Progress& progress,
                   const std::function<bool(TLogItem*)>& visit) {
  const int count = static_cast<int>(log.Count());
  const int first = std::max(startPos, 1) - 1;
  // An endPos of 0 or less means the last record, and a startPos below 1 means the first; an empty
  // or inverted slice shows no progress box.
  const int last = (endPos <= 0 ? count : std::min(endPos, count)) - 1;
  if (first > last) return;
  progress.start(SJ("印刷リスト作成"), first, last);
  for (int i = first; i <= last; ++i) {
    progress.progress(i);
    if (!visit(log.Get(static_cast<std::size_t>(i)))) break;
  }
  progress.hide();
}

bool TemplateSelects(const TLogItem* templ, const TLogItem& record, bool negated) {
  // Without a template nothing matches, so a selected run takes no record and a negated run takes
  // every record.
  const bool match = templ && templ->Matches(record);
  return match != negated;
}

}  // namespace zurozi::printing
