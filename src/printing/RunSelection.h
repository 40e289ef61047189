// How the print runs walk the log: the positions StartPos to EndPos with the progress box
// "印刷リスト作成", and the multi-condition template of selected and negated runs.
#pragma once

#include <functional>

#include "common/Interaction.h"
#include "logstore/TLog.h"

namespace zurozi::printing {

// Visits the records at 1-based positions startPos to endPos (0: the last), kept within the
// log, until visit yields false.
void WalkPositions(const TLog& log, int startPos, int endPos, Progress& progress,
                   const std::function<bool(TLogItem*)>& visit);

// Whether a selected run (negated = false) or a negated run takes the record.
bool TemplateSelects(const TLogItem* templ, const TLogItem& record, bool negated);

}  // namespace zurozi::printing
