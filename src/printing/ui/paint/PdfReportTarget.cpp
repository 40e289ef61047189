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
constexpr int kPdfDpi = 1200;
}

int WriteDisplayListPdf(const DisplayList& document, PageRange range, const std::string& path,
                        double widthMm, double heightMm) {
  const int count = static_cast<int>(document.PageCount());
  const int from = std::max(range.from, 1), to = std::min(range.to, count);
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
  DisplayListPainter pages;
  int written = 0;
  for (int p = from; p <= to; ++p) {
    if (written > 0) pdf.newPage();
    pages.PaintPage(painter, document.Pages()[p - 1], kPdfDpi);
    ++written;
  }
  if (!painter.end()) throw EFileError(msg::CannotWrite(path));
  buffer.close();
  WriteFileAtomically(path, bytes.toStdString());
  return written;
}

PdfReportTarget::PdfReportTarget(std::string path, double widthMm, double heightMm)
    : path_(std::move(path)),
      widthMm_(widthMm),
      heightMm_(heightMm),
      metrics_(PageMetrics::EdgeToEdge(widthMm, heightMm)) {}

std::optional<PageRange> PdfReportTarget::ChoosePages(int lastPage) { return PageRange{1, lastPage}; }

void PdfReportTarget::Preview(const DisplayList& document) {
  Print(document, {1, static_cast<int>(document.PageCount())});
}

void PdfReportTarget::Print(const DisplayList& document, PageRange range) {
  pagesWritten_ = WriteDisplayListPdf(document, range, path_, widthMm_, heightMm_);
}

}  // namespace zurozi::printing
