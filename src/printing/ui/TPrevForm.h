// "印刷プレビュー": the document of a print run, one page at a time, with the zoom box
// (200% to 50% or any typed percentage up to 1000), fit to width and height, the four page
// buttons and the page field, and the print button that sends a range of pages to the
// printer. Shown modally and maximised; created once and reused.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "printing/DisplayList.h"
#include "printing/PageMetrics.h"
#include "printing/ReportTarget.h"

class QComboBox;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace zurozi {
class Prompter;
}

namespace zurozi::ui {

class PreviewPage;

class TPrevForm : public QDialog {
  Q_OBJECT

 public:
  // The print dialog's range for a document of lastPage pages (nothing: cancelled).
  using PageChooser = std::function<std::optional<printing::PageRange>(int lastPage)>;
  // Sends a range of the document to the printer; true when it went (a failure is told by it).
  using PagePrinter = std::function<bool(printing::PageRange)>;

  explicit TPrevForm(Prompter& prompter, QWidget* parent = nullptr);

  // Shows the document until the operator closes the window; yields the ranges printed.
  std::vector<printing::PageRange> Execute(const printing::DisplayList& document,
                                           const printing::PageMetrics& page, PageChooser choose,
                                           PagePrinter print);

  int CurrentPage() const { return page_; }
  int PageCount() const;
  int Zoom() const { return zoom_; }
  void GoToPage(int page);
  void SetZoom(int percent);
  // The zoom box's text as typed or chosen: a trailing "%" dropped, a value above 1000 taken
  // as 1000 (also in the box), one below 1 as 1; a text that is not a number is refused
  // with the general error message and the zoom stays.
  void ApplyZoomText(const QString& text);
  void FitToWidth();
  void FitToHeight();
  void PrintPages();

  QComboBox* ZoomBox;
  QToolButton* FitWidthBtn;   // "幅"
  QToolButton* FitHeightBtn;  // "高さ"
  QToolButton* FirstPageBtn;  // "先頭"
  QToolButton* PriorPageBtn;  // "前頁"
  QLineEdit* PageField;       // "%5d/%-5d"
  QToolButton* NextPageBtn;   // "次頁"
  QToolButton* LastPageBtn;   // "最後"
  QToolButton* PrintBtn;      // hint "印刷"
  QToolButton* CloseBtn;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Fit { None, Width, Height };
  void ShowZoom();
  const printing::DisplayPage* ShownPage() const;
  void UpdatePageControls();
  void Refit();

  Prompter& prompter_;
  QScrollArea* scroll_;
  PreviewPage* surface_;
  const printing::DisplayList* document_ = nullptr;
  PageChooser choose_;
  PagePrinter print_;
  std::vector<printing::PageRange> printed_;
  int page_ = 1;
  int zoom_ = 100;
  Fit fit_ = Fit::None;
};

}  // namespace zurozi::ui
