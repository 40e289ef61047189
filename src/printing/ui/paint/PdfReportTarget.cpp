/*
 * Writes a display list as a PDF. WriteDisplayListPdf sets up a QPdfWriter over an in-memory
 * buffer, with the given page size, no margins and the document's title. PaintPages draws each
 * page of the clamped range through one DisplayListPainter, so a picture decoded once serves every
 * page. The file is written atomically, and only when painting was not stopped. PdfReportTarget
 * wraps this as a report target and records the page count of its last Print that was not stopped.
 */
#include "printing/ui/paint/PdfReportTarget.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "printing/ui/paint/DisplayListPainter.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {
// Device pixels per inch of the PDF; PaintPage scales the canvas units to this.
constexpr int kPdfDpi = 1200;
}

bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const DisplayList& document,
                PageRange range, double deviceDpi, StoppableProgress& progress) {
  const PageRange r = ClampRange(range, static_cast<int>(document.PageCount()));
  DisplayListPainter pages;
  for (int p = r.from; p <= r.to; ++p) {
    if (progress.stopRequested()) return false;
    // The device already has its first page open, so a new page is started only between pages.
    if (p > r.from) device.newPage();
    // Pages are numbered from 1 and the vector from 0, so page 1 is Pages()[0].
    pages.PaintPage(painter, document.Pages()[static_cast<std::size_t>(p - 1)], deviceDpi);
    progress.progress(p);
  }
  // A stop asked for after the last page has been painted still counts as stopped.
  return !progress.stopRequested();
}

std::optional<int> WriteDisplayListPdf(const DisplayList& document, PageRange range,
                                       const std::string& path, double widthMm, double heightMm,
                                       StoppableProgress& progress) {
  const PageRange r = ClampRange(range, static_cast<int>(document.PageCount()));
  // The PDF is made in memory and written through an atomic write.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kPdfDpi);
  pdf.setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(text::Cp932ToUtf8(document.Title())));
  pdf.setCreator("REZEZA98");
  QPainter painter;
  if (!painter.begin(&pdf)) throw EFileError(msg::CannotCreate(path));
  const bool complete = PaintPages(painter, pdf, document, r, kPdfDpi, progress);
  // The painter is ended even after a stop, and a failure here raises before the stopped case
  // returns.
  if (!painter.end()) throw EFileError(msg::CannotWrite(path));
  if (!complete) return std::nullopt;
  buffer.close();
  WriteFileAtomically(path, bytes.toStdString());
  // An empty range gives 0 rather than a negative count: from 1 to 0 gives 0, and from 3 to 1
  // gives -1, held at 0.
  return std::max(r.to - r.from + 1, 0);
}

PdfReportTarget::PdfReportTarget(std::string path, double widthMm, double heightMm)
    : path_(std::move(path)),
      widthMm_(widthMm),
      heightMm_(heightMm),
      metrics_(PageMetrics::EdgeToEdge(widthMm, heightMm)) {}

// No dialog is shown: every page, 1 to lastPage, is chosen.
std::optional<PageRange> PdfReportTarget::ChoosePages(int lastPage) { return PageRange{1, lastPage}; }

std::vector<PageRange> PdfReportTarget::Preview(const DisplayList& document) {
  NullStoppableProgress progress;
  // Print's result is not used here, though a complete write still updates pagesWritten_.
  Print(document, {1, static_cast<int>(document.PageCount())}, progress);
  return {};
}

bool PdfReportTarget::Print(const DisplayList& document, PageRange range, StoppableProgress& progress) {
  const auto written = WriteDisplayListPdf(document, range, path_, widthMm_, heightMm_, progress);
  // When the write was stopped, the count from the previous write is kept.
  if (written) pagesWritten_ = *written;
  return written.has_value();
}

}  // namespace zurozi::printing
