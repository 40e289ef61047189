/*
 * Connects the print runs to Qt. Page metrics come from the QPrinter's layout in design units. A
 * printer set to PDF output gets an edge-to-edge page in millimetres instead. Page choice goes
 * through the replaceable chooser, which defaults to Qt's print dialog. The preview gets a
 * callback that prints a range through printing::SendPages, and Print routes output either to the
 * PDF writer or to a QPainter on the printer.
 */
#include "printing/ui/QtReportTarget.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "common/Messages.h"
#include "common/ZError.h"
#include "platform/QtText.h"
#include "printing/PageOutput.h"
#include "printing/ui/TPrevForm.h"
#include "printing/ui/paint/PdfReportTarget.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

using printing::PageMetrics;
using printing::PageRange;

namespace {

// Converts points at 72 per inch to design units at kDesignPerInch, rounded to the nearest unit.
// For example, 36 points (half an inch) becomes half of kDesignPerInch.
int DesignUnits(double points) { return static_cast<int>(std::lround(points * printing::kDesignPerInch / 72.0)); }

bool PrintsToPdf(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

}  // namespace

PageMetrics PrinterMetrics(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  // PDF output has no hardware margins, so the whole paper in millimetres is passed on and the
  // point-based fields below are not used.
  if (PrintsToPdf(printer)) return PageMetrics::EdgeToEdge(paper.width(), paper.height());
  const QRectF full = layout.fullRect(QPageLayout::Point);
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  PageMetrics m;
  m.pageWidth = DesignUnits(full.width());
  m.pageHeight = DesignUnits(full.height());
  m.printableWidth = DesignUnits(paint.width());
  m.printableHeight = DesignUnits(paint.height());
  // The offsets are where the printable area starts, measured from the paper's top-left corner.
  m.offsetX = DesignUnits(paint.left());
  m.offsetY = DesignUnits(paint.top());
  return m;
}

std::optional<PageRange> ChoosePagesInDialog(QPrinter& printer, int lastPage, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  // Both the allowed range and the preset range span every page, so accepting the dialog unchanged
  // prints pages 1 to lastPage.
  dialog.setMinMax(1, lastPage);
  dialog.setFromTo(1, lastPage);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange)
    return PageRange{dialog.fromPage(), dialog.toPage()};
  // When the dialog is accepted with no explicit page range, every page is printed.
  return PageRange{1, lastPage};
}

QtReportTarget::QtReportTarget(QPrinter& printer, TPrevForm& preview, Prompter& prompter,
                               StoppableProgress& progress, WaitBox& waitBox, QWidget* parent)
    : printer_(printer), preview_(preview), prompter_(prompter), progress_(progress),
      waitBox_(waitBox), parent_(parent),
      choose_([parent](QPrinter& p, int last) { return ChoosePagesInDialog(p, last, parent); }) {}

PageMetrics QtReportTarget::Metrics() const { return PrinterMetrics(printer_); }

std::optional<PageRange> QtReportTarget::ChoosePages(int lastPage) { return choose_(printer_, lastPage); }

std::vector<PageRange> QtReportTarget::Preview(const printing::DisplayList& document) {
  // The preview's print button asks for a range with ChoosePages and sends it through SendPages. A
  // range counts as printed, and is returned by the preview, only when SendPages reports Sent.
  return preview_.Execute(
      document, Metrics(), [this](int last) { return ChoosePages(last); },
      [this, &document](PageRange range) {
        return printing::SendPages(*this, prompter_, progress_, waitBox_, document, range,
                                   SJ("印刷")) == printing::SendResult::Sent;
      });
}

bool QtReportTarget::Print(const printing::DisplayList& document, PageRange range,
                           StoppableProgress& progress) {
  if (PrintsToPdf(printer_)) {
    const std::string path = ToPath(printer_.outputFileName());
    // An empty output file name cannot be written to, so it is reported as a file that cannot be
    // created.
    if (path.empty()) throw EFileError(msg::CannotCreate(path));
    const QRectF paper = printer_.pageLayout().fullRect(QPageLayout::Millimeter);
    // Success here means the PDF writer returned a value. Its absence reads as a stopped run.
    return printing::WriteDisplayListPdf(document, range, path, paper.width(), paper.height(), progress)
        .has_value();
  }
  printer_.setDocName(FromSj(document.Title()));
  const std::string printerName = ToSj(printer_.printerName());
  QPainter painter;
  // If QPainter cannot start on the printer, the run fails before any page is painted.
  if (!painter.begin(&printer_)) throw ZError(printerName + SJ(" に印刷できません。"));
  const bool complete =
      printing::PaintPages(painter, printer_, document, range, printer_.resolution(), progress);
  // A run stopped through the progress is aborted before the painter ends, so the partial job is
  // dropped rather than submitted.
  if (!complete) printer_.abort();
  painter.end();
  // The printer's error state is checked only after a complete run, because an aborted job is
  // expected to end in a non-normal state.
  if (complete && printer_.printerState() == QPrinter::Error)
    throw ZError(printerName + SJ(" に印刷できません。"));
  return complete;
}

}  // namespace zurozi::ui
