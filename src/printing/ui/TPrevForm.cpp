/*
 * The print preview shows a display list one page at a time at a chosen zoom, with page navigation
 * and a print button. Execute stores the document, page metrics and two callbacks, then runs
 * modal. The callbacks pick a page range and print it, and each range printed successfully is
 * collected and returned. PreviewPage only holds a pointer to the current page and repaints it
 * from the display list. Zoom comes from the editable box or from fitting the width or height; a
 * fit mode is redone on resize until a typed zoom ends it.
 */
#include "printing/ui/TPrevForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Interaction.h"
#include "platform/QtText.h"
#include "printing/ui/paint/DisplayListPainter.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

using printing::PageRange;

namespace {

constexpr int kMaxZoom = 1000;
constexpr int kMargin = 10;  // pixels around the page in the preview

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The application's message for a text that is not a number.
std::string NotANumber(const QString& text) {
  // The message quotes the text exactly as typed, before trimming and before the percent sign is
  // removed.
  return "'" + ToSj(text) + "'" + SJ(" は正しい整数値ではありません");
}

}  // namespace

// The page on show at the preview's zoom: white paper on the grey background, painted from
// the display list each time it is exposed.
class PreviewPage : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent) : QWidget(parent) {}

  // The page pointer is not owned. It points into the document's page list, so it is valid only
  // while Execute holds that document, and nullptr paints blank paper.
  void Show(const printing::DisplayPage* page, int zoom) {
    page_ = page;
    zoom_ = zoom;
    const QSize paper = PaperSize(zoom);
    // The widget is fixed to the paper plus the margin on each side, so the scroll area scrolls
    // whenever the page is larger than the view.
    setFixedSize(paper.width() + 2 * kMargin, paper.height() + 2 * kMargin);
    update();
  }
  // The paper's size in pixels at a zoom.
  QSize PaperSize(int zoom) const {
    // Pixels per design unit follow the screen's logical DPI, scaled by the zoom. For example, at
    // 96 DPI, 96 units per inch and 50%, a 794-unit page is 397 pixels wide.
    const double scale = PixelsPerDesignUnit() * zoom / 100.0;
    // Each side is kept at least 1 pixel, so a tiny zoom or zero metrics still give a valid size.
    return QSize(std::max(1, static_cast<int>(metrics_.pageWidth * scale)),
                 std::max(1, static_cast<int>(metrics_.pageHeight * scale)));
  }
  void SetMetrics(const printing::PageMetrics& metrics) { metrics_ = metrics; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QSize paper = PaperSize(zoom_);
    painter.fillRect(rect(), palette().dark());
    painter.fillRect(QRect(QPoint(kMargin, kMargin), paper), Qt::white);
    // The grey background and white paper are drawn even when there is no page.
    if (!page_) return;
    // The clip keeps items that reach past the paper from being drawn over the margin.
    painter.setClipRect(QRect(QPoint(kMargin, kMargin), paper));
    painter.translate(kMargin, kMargin);
    // The painter is given the paper's pixels per inch at this zoom, the same scale that PaperSize
    // uses.
    const double dpi = PixelsPerDesignUnit() * printing::kDesignPerInch * zoom_ / 100.0;
    printing::DisplayListPainter().PaintPage(painter, *page_, dpi);
  }

 private:
  double PixelsPerDesignUnit() const {
    return static_cast<double>(logicalDpiX()) / printing::kDesignPerInch;
  }

  const printing::DisplayPage* page_ = nullptr;
  printing::PageMetrics metrics_;
  int zoom_ = 100;
};

TPrevForm::TPrevForm(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter) {
  setWindowTitle(U("印刷プレビュー"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto tool = [this](const char* text) {
    auto* button = new QToolButton(this);
    button->setText(U(text));
    button->setAutoRaise(true);
    return button;
  };
  ZoomBox = new QComboBox(this);
  // The box can be typed into, but NoInsert keeps typed values out of the preset list.
  ZoomBox->setEditable(true);
  ZoomBox->setInsertPolicy(QComboBox::NoInsert);
  ZoomBox->addItems({U("200%"), U("150%"), U("100%"), U("75%"), U("50%")});
  // The width fits a five-digit percentage plus room for the drop-down arrow.
  ZoomBox->setMinimumWidth(ZoomBox->fontMetrics().horizontalAdvance(QStringLiteral("00000%")) + 40);
  FitWidthBtn = tool("幅");
  FitHeightBtn = tool("高さ");
  FirstPageBtn = tool("先頭");
  PriorPageBtn = tool("前頁");
  PageField = new QLineEdit(this);
  PageField->setReadOnly(true);
  PageField->setAlignment(Qt::AlignCenter);
  PageField->setFont(QFont(QStringLiteral("monospace")));
  // Fourteen monospace digits are enough for the "%5d/%-5d" text of page and count.
  PageField->setMaximumWidth(PageField->fontMetrics().horizontalAdvance(QString(14, QChar('0'))));
  NextPageBtn = tool("次頁");
  LastPageBtn = tool("最後");
  PrintBtn = tool("印刷");
  PrintBtn->setToolTip(U("印刷"));
  CloseBtn = tool("閉じる");

  auto* bar = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{ZoomBox, FitWidthBtn, FitHeightBtn, FirstPageBtn,
                                                    PriorPageBtn, PageField, NextPageBtn,
                                                    LastPageBtn, PrintBtn, CloseBtn})
    bar->addWidget(w);
  bar->addStretch();
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  surface_ = new PreviewPage(scroll_);
  scroll_->setWidget(surface_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  connect(FitWidthBtn, &QToolButton::clicked, this, &TPrevForm::FitToWidth);
  connect(FitHeightBtn, &QToolButton::clicked, this, &TPrevForm::FitToHeight);
  connect(FirstPageBtn, &QToolButton::clicked, this, [this] { GoToPage(1); });
  connect(PriorPageBtn, &QToolButton::clicked, this, [this] { GoToPage(page_ - 1); });
  connect(NextPageBtn, &QToolButton::clicked, this, [this] { GoToPage(page_ + 1); });
  connect(LastPageBtn, &QToolButton::clicked, this, [this] { GoToPage(PageCount()); });
  connect(PrintBtn, &QToolButton::clicked, this, &TPrevForm::PrintPages);
  connect(CloseBtn, &QToolButton::clicked, this, &QDialog::reject);
  // A choice from the list, or a text typed and confirmed with Enter.
  connect(ZoomBox, &QComboBox::activated, this,
          [this](int index) { ApplyZoomText(ZoomBox->itemText(index)); });
  connect(ZoomBox->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { ApplyZoomText(ZoomBox->lineEdit()->text()); });
  // This is the size when not maximised; Execute maximises the window each time.
  resize(800, 600);
}

std::vector<PageRange> TPrevForm::Execute(const printing::DisplayList& document,
                                          const printing::PageMetrics& page, PageChooser choose,
                                          PagePrinter print) {
  // The document is held only by pointer for the length of exec, and the caller keeps it alive.
  document_ = &document;
  choose_ = std::move(choose);
  print_ = std::move(print);
  // Ranges from an earlier preview are cleared, so only this session's prints are returned.
  printed_.clear();
  // The metrics are set before any page is shown, because PaperSize depends on them.
  surface_->SetMetrics(page);
  page_ = 1;
  setWindowState(windowState() | Qt::WindowMaximized);
  // Blocks until the preview closes. showEvent goes to page 1 and fits the height as the window
  // appears.
  exec();
  document_ = nullptr;
  // The page pointer is cleared so that a later repaint cannot reach the document after it goes
  // away.
  surface_->Show(nullptr, zoom_);
  return std::move(printed_);
}

const printing::DisplayPage* TPrevForm::ShownPage() const {
  if (PageCount() == 0) return nullptr;
  // page_ is always clamped to 1 through the page count, so page_ - 1 is a valid index whenever
  // the count is not zero.
  return &document_->Pages()[static_cast<std::size_t>(page_ - 1)];
}

int TPrevForm::PageCount() const {
  return document_ ? static_cast<int>(document_->PageCount()) : 0;
}

void TPrevForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  GoToPage(1);
  // The page is shown first, then the height fit sets the zoom and the fit mode, so resizes keep
  // fitting the height.
  FitToHeight();
  PageField->setFocus(Qt::OtherFocusReason);
}

void TPrevForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Resizing redoes a width or height fit, and leaves a typed zoom alone.
  Refit();
}

void TPrevForm::GoToPage(int page) {
  const int count = PageCount();
  // With no pages the page stays 1 and ShownPage gives nullptr, which leaves blank paper.
  page_ = std::clamp(page, 1, std::max(count, 1));
  surface_->Show(ShownPage(), zoom_);
  UpdatePageControls();
}

void TPrevForm::UpdatePageControls() {
  const int count = PageCount();
  PageField->setText(QString::asprintf("%5d/%-5d", page_, count));
  FirstPageBtn->setEnabled(page_ > 1);
  PriorPageBtn->setEnabled(page_ > 1);
  // With zero pages, page 1 is not below the count, so every navigation button is disabled.
  NextPageBtn->setEnabled(page_ < count);
  LastPageBtn->setEnabled(page_ < count);
}

void TPrevForm::SetZoom(int percent) {
  // The zoom is kept between 1% and 1000% whichever path sets it.
  zoom_ = std::clamp(percent, 1, kMaxZoom);
  surface_->Show(ShownPage(), zoom_);
  ShowZoom();
}

void TPrevForm::ShowZoom() { ZoomBox->setEditText(QString::number(zoom_) + QLatin1Char('%')); }

void TPrevForm::ApplyZoomText(const QString& typed) {
  QString text = typed.trimmed();
  // Only one trailing percent sign is removed. For example, " 150 % " becomes "150 ", which reads
  // as 150.
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool number = false;
  // A value too large for long long fails the conversion and is reported, while "5000" converts
  // and is clamped to 1000.
  const long long value = text.trimmed().toLongLong(&number);
  if (!number) {
    prompter_.message(MsgType::Error, MsgButtons::Ok, NotANumber(typed));
    // After an error the box shows the zoom in force again, so the rejected text does not stay
    // visible.
    ShowZoom();
    return;
  }
  // A typed zoom ends width or height fitting, so a later resize keeps it.
  fit_ = Fit::None;
  SetZoom(static_cast<int>(std::clamp<long long>(value, 1, kMaxZoom)));
}

void TPrevForm::FitToWidth() {
  fit_ = Fit::Width;
  const QSize at100 = surface_->PaperSize(100);
  const int room = scroll_->viewport()->width() - 2 * kMargin;
  // The zoom is the room in pixels over the paper's width at 100%, in integer percent. For
  // example, a 820-pixel viewport leaves 800, and a 794-pixel page gives 100.
  SetZoom(std::max(1, room * 100 / std::max(1, at100.width())));
}

void TPrevForm::FitToHeight() {
  fit_ = Fit::Height;
  const QSize at100 = surface_->PaperSize(100);
  const int room = scroll_->viewport()->height() - 2 * kMargin;
  SetZoom(std::max(1, room * 100 / std::max(1, at100.height())));
}

void TPrevForm::Refit() {
  if (fit_ == Fit::Width) FitToWidth();
  else if (fit_ == Fit::Height) FitToHeight();
}

void TPrevForm::PrintPages() {
  const int count = PageCount();
  // Nothing happens with an empty document or when either callback is missing.
  if (count == 0 || !choose_ || !print_) return;
  const std::optional<PageRange> range = choose_(count);
  // A cancelled choice or a failed print adds nothing, and a range is recorded only when print_
  // reports success.
  if (range && print_(*range)) printed_.push_back(*range);
}

}  // namespace zurozi::ui
