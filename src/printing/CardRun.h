// A QSL card run: the records chosen from the log, sorted the way the QSL bureau sorts, one
// card per page drawn from the card layout, and the card-sent marks set on the operator's
// word.
#pragma once

#include <functional>
#include <string>

#include "logstore/TLog.h"
#include "printing/DisplayList.h"
#include "printing/PrintLayout.h"
#include "printing/PrintList.h"
#include "printing/PrintServices.h"
#include "printing/PrintStation.h"

namespace zurozi::printing {

enum CardMode : int { CardNormal = 0, CardSelected = 1, CardSelectedNot = 2, CardTest = 3, CardOneShot = 4 };

struct CardRunOptions {
  int StartPos = 1;  // 1-based positions in the log
  int EndPos = 0;    // 0: the last QSO
  bool AllPrint = false;
  bool NotPrintNoQSL = true;
  bool DownOrder = false;
  bool PrintZero = false;
};

// What a card run works on. `templ` is the multi-condition template (modes 1, 2); `single`
// the test-print record (mode 3) or the QSO under the cursor (mode 4).
struct CardRunInput {
  TLog& log;
  int mode = CardNormal;
  CardRunOptions options;
  const TLogItem* templ = nullptr;
  TLogItem* single = nullptr;
  // Told after card-sent marks were set, so that the views repaint.
  std::function<void()> marksChanged;
  // Asked when there are cards to print but the layout holds no item: opens a layout into
  // it (the open-layout dialog); false when none was opened.
  std::function<bool()> openLayout;
};

// "0" + the call's sort key for direct cards, "1" + the sort key of the manager (via manager)
// or of the call for the others.
std::string CardKey(const TLogItem& record);

// The records of the run in PrintList order.
PrintList BuildCardList(const CardRunInput& input, Progress& progress);

// One card per record: page i holds record i, or record count − 1 − i with DownOrder. The
// operator may stop it; then the document holds only the cards drawn so far.
DisplayList ComposeCards(const std::vector<TLogItem*>& records, const PrintLayout& layout,
                         const PrintStation& station, const CardRunOptions& options,
                         const PageMetrics& page, StoppableProgress& progress);

// The records on the pages of the ranges (page i shows record i − 1, or with DownOrder record
// count − i), in list order.
std::vector<TLogItem*> RecordsOnPages(const std::vector<TLogItem*>& records, bool downOrder,
                                      const std::vector<PageRange>& pages);

// The whole run: the list, the print dialog, the document, preview or printer, and the
// card-sent question (never for a test print) for exactly the cards that were printed.
RunOutcome RunCards(const CardRunInput& input, const PrintLayout& layout,
                    const PrintStation& station, PrintServices& services);

}  // namespace zurozi::printing
