// A log sheet run: the QSOs chosen and sorted, then pages of the log layout's grid, one QSO a
// row, with the layout's free items as header and footer on every page.
#pragma once

#include <string>

#include "logstore/TLog.h"
#include "printing/DisplayList.h"
#include "printing/PrintLayout.h"
#include "printing/PrintList.h"
#include "printing/PrintServices.h"
#include "printing/PrintStation.h"

namespace zurozi::printing {

// Preview modes 0 to 3; the print modes are the same plus 10.
enum LogMode : int { LogNormal = 0, LogSelected = 1, LogSelectedNot = 2, LogTest = 3, kLogPrintModes = 10 };
enum LogSort : int { SortDateTime = 0, SortCall = 1, SortJccg = 2 };

struct LogRunOptions {
  int StartPos = 1;  // 1-based positions in the log
  int EndPos = 0;    // 0: the last QSO
  bool CheckMaxItems = false;
  int MaxItems = 9999;
  int Sort = SortDateTime;
  bool Dup = true;
  bool WithWkdCfm = true;
  bool OnlyRecive = false;
};

struct LogRunInput {
  TLog& log;
  int mode = LogNormal;
  LogRunOptions options;
  const TLogItem* templ = nullptr;  // the multi-condition template (modes 1, 2, 11, 12)
};

// The JCC/JCG key: a 5-character number becomes "A" + it + "0"; a number ending in a letter
// is "A" + it right-justified in 7, any other left-justified in 7; empty stays empty.
std::string JccSortKey(const std::string& jccg);
std::string LogSortKey(const TLogItem& record, int sort);

// The records of the run; the test modes walk back from the last QSO until one page is full.
PrintList BuildLogList(const LogRunInput& input, int linesPerPage, Progress& progress);

// ⌈records / lines per page⌉.
int TotalPages(std::size_t records, int linesPerPage);

// The pages of the sorted records: free items on every page, then the grid's rows and rules.
// The operator may stop it; then the document holds only the pages drawn so far.
DisplayList ComposeLogPages(const std::vector<TLogItem*>& records, const PrintLayout& layout,
                            const PrintStation& station, const PageMetrics& page,
                            const DateTime& now, StoppableProgress& progress);

// The whole run: checks, the list, then the preview (modes 0 to 3) or the print dialog and
// the printer (modes 10 to 13).
RunOutcome RunLog(const LogRunInput& input, const PrintLayout& layout, const PrintStation& station,
                  PrintServices& services);

}  // namespace zurozi::printing
