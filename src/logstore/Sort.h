// Reordering the whole log by call sign or by date and time.
#pragma once

#include "common/Interaction.h"
#include "logstore/TLog.h"

namespace zurozi {

enum class SortOrder { ByCall, ByDate };

// Sorts the log by CallSortKey or DateSortKey and renumbers the records 1, 2, 3 ...
// Deleted records are dropped for good. Records with equal keys end in the reverse of their
// previous order, as the program has always done it (each record was inserted before the
// equal ones already placed). The log is marked modified. The progress box shows the
// caption with "(ｲﾝﾃﾞｯｸｽ作成)" while the keys are made and "(並び替え)" while the log is
// rebuilt, in twenty steps each. The caller tells the views (1026) and plays sound 7.
void SortLog(TLog& log, SortOrder order, Progress& progress);

}  // namespace zurozi
