/*
 * Reads the default printer's page layout through Qt and turns it into the designer's page
 * metrics, or returns a fixed edge-to-edge page when no printer is installed.
 */
#include "printing/ui/designer/PrinterPage.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace zurozi::ui {

printing::PageMetrics PrinterPage(printing::LayoutKind kind) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    return kind == printing::LayoutKind::Card ? printing::PageMetrics::EdgeToEdge(100, 148)
                                              : printing::PageMetrics::EdgeToEdge(210, 297);
  }
  QPrinter printer(info);
  const QPageLayout layout = printer.pageLayout();
  // Both rectangles are taken at 96 dots per inch, so the paint rectangle's left and top become
  // the offset of the printable area.
  const QRect full = layout.fullRectPixels(96);
  const QRect paint = layout.paintRectPixels(96);
  printing::PageMetrics m;
  m.pageWidth = full.width();
  m.pageHeight = full.height();
  m.offsetX = paint.left();
  m.offsetY = paint.top();
  m.printableWidth = paint.width();
  m.printableHeight = paint.height();
  return m;
}

}  // namespace zurozi::ui
