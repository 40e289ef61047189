// A report target that writes the printed pages to a PDF file of a fixed page size, for the
// batch tool. Needs a QGuiApplication.
#pragma once

#include <optional>
#include <string>

#include <QPagedPaintDevice>
#include <QPainter>

#include "printing/ReportTarget.h"

namespace zurozi::printing {

class PdfReportTarget : public ReportTarget {
 public:
  // Pages of widthMm × heightMm, printable to their edges; the print dialog's answer is every
  // page, or the range given.
  PdfReportTarget(std::string path, double widthMm, double heightMm);

  PageMetrics Metrics() const override { return metrics_; }
  std::optional<PageRange> ChoosePages(int lastPage) override;
  // There is no preview in batch work: the whole document is written (nothing counts as
  // printed from a preview).
  std::vector<PageRange> Preview(const DisplayList& document) override;
  // Writes the pages of the range to the file; raises EFileError when it cannot be written.
  bool Print(const DisplayList& document, PageRange range, StoppableProgress& progress) override;

  int PagesWritten() const { return pagesWritten_; }

 private:
  std::string path_;
  double widthMm_, heightMm_;
  PageMetrics metrics_;
  int pagesWritten_ = 0;
};

// Writes the pages from..to (1-based) of a document as a PDF through an atomic write, moving
// the progress box page by page; yields the pages written, or nothing when the operator
// stopped it (then no file is written). Raises EFileError when the file cannot be written.
std::optional<int> WriteDisplayListPdf(const DisplayList& document, PageRange range,
                                       const std::string& path, double widthMm, double heightMm,
                                       StoppableProgress& progress);

// Paints the pages of the range onto a device that a painter has begun, a new page before
// each but the first, moving the progress box; false when the operator stopped it.
bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const DisplayList& document,
                PageRange range, double deviceDpi, StoppableProgress& progress);

}  // namespace zurozi::printing
