// Where a print run's document goes: the platform's print dialog, the preview and the
// printer, with the printer's page metrics. The program hands a Qt implementation to the
// runs; zurozi-cli one that writes a PDF; tests a recording fake.
#pragma once

#include <optional>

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
  virtual void Preview(const DisplayList& document) = 0;
  // Sends the pages from range.from to range.to of the document to the printer.
  virtual void Print(const DisplayList& document, PageRange range) = 0;
};

}  // namespace zurozi::printing
