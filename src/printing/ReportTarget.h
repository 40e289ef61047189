// Where a print run's document goes: the platform's print dialog, the preview and the
// printer, with the printer's page metrics. The program hands a Qt implementation to the
// runs; zurozi-cli one that writes a PDF; tests a recording fake.
#pragma once

#include <optional>
#include <vector>

#include "common/StoppableProgress.h"
#include "printing/DisplayList.h"
#include "printing/PageMetrics.h"

namespace zurozi::printing {

// 1-based, inclusive.
struct PageRange {
  int from = 1, to = 1;
};

class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  virtual PageMetrics Metrics() const = 0;
  // The print dialog offering pages 1 to lastPage; nothing when the operator cancels.
  virtual std::optional<PageRange> ChoosePages(int lastPage) = 0;
  // Shows the document; yields the page ranges the operator sent to the printer from the
  // preview (none when the preview was closed without printing).
  virtual std::vector<PageRange> Preview(const DisplayList& document) = 0;
  // Sends the pages from range.from to range.to of the document to the printer, moving the
  // progress box page by page. False when the operator stopped it: then nothing is printed.
  // Raises ZError when the printer or the file refuses the document.
  virtual bool Print(const DisplayList& document, PageRange range, StoppableProgress& progress) = 0;
};

// The pages of a document a range takes, kept within the document.
PageRange ClampRange(PageRange range, int pageCount);

}  // namespace zurozi::printing
