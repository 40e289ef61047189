// The print runs' report target in the program: Qt's print dialog with the page range, the
// preview window, and the printer chosen there or in the printer set-up. A printer set to
// print into a PDF file gets its pages through an atomic write; a real printer through
// QPainter. The page metrics follow the printer's paper and margins.
#pragma once

#include <functional>

#include "printing/ReportTarget.h"

class QPrinter;
class QWidget;

namespace zurozi {
class Prompter;
class WaitBox;
}  // namespace zurozi

namespace zurozi::ui {

class TPrevForm;

class QtReportTarget : public printing::ReportTarget {
 public:
  using PageChooser = std::function<std::optional<printing::PageRange>(QPrinter&, int lastPage)>;

  QtReportTarget(QPrinter& printer, TPrevForm& preview, Prompter& prompter,
                 StoppableProgress& progress, WaitBox& waitBox, QWidget* parent);

  printing::PageMetrics Metrics() const override;
  std::optional<printing::PageRange> ChoosePages(int lastPage) override;
  std::vector<printing::PageRange> Preview(const printing::DisplayList& document) override;
  bool Print(const printing::DisplayList& document, printing::PageRange range,
             StoppableProgress& progress) override;

  // Qt's print dialog unless a test gives the operator's choice.
  void SetChooser(PageChooser choose) { choose_ = std::move(choose); }

 private:
  QPrinter& printer_;
  TPrevForm& preview_;
  Prompter& prompter_;
  StoppableProgress& progress_;
  WaitBox& waitBox_;
  QWidget* parent_;
  PageChooser choose_;
};

// The page of a printer in design units; a PDF file's page is printable to its edges.
printing::PageMetrics PrinterMetrics(const QPrinter& printer);

// Qt's print dialog over the printer with pages 1 to lastPage; the chosen range, or all
// pages when no range was chosen; nothing when cancelled.
std::optional<printing::PageRange> ChoosePagesInDialog(QPrinter& printer, int lastPage, QWidget* parent);

}  // namespace zurozi::ui
