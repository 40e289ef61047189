// A report target that writes the printed pages to a PDF file of a fixed page size, for the
// batch tool. Needs a QGuiApplication.
#pragma once

#include <string>

#include "printing/ReportTarget.h"

namespace zurozi::printing {

class PdfReportTarget : public ReportTarget {
 public:
  // Pages of widthMm × heightMm, printable to their edges; the print dialog's answer is every
  // page, or the range given.
  PdfReportTarget(std::string path, double widthMm, double heightMm);

  PageMetrics Metrics() const override { return metrics_; }
  std::optional<PageRange> ChoosePages(int lastPage) override;
  // There is no preview in batch work: the whole document is written.
  void Preview(const DisplayList& document) override;
  // Writes the pages of the range to the file; raises EFileError when it cannot be written.
  void Print(const DisplayList& document, PageRange range) override;

  int PagesWritten() const { return pagesWritten_; }

 private:
  std::string path_;
  double widthMm_, heightMm_;
  PageMetrics metrics_;
  int pagesWritten_ = 0;
};

// Writes the pages from..to (1-based) of a document as a PDF; yields the pages written.
int WriteDisplayListPdf(const DisplayList& document, PageRange range, const std::string& path,
                        double widthMm, double heightMm);

}  // namespace zurozi::printing
