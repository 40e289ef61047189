/*
 * Shows and advances the single progress box that long operations share. start resets the bar, the
 * caption and the threshold. If the previous run had offered a stop, start also turns the box back
 * into its short, non-modal form. progress moves the bar by 5 whenever pos passes the next
 * threshold. offerStop switches the box to its modal form with the "中止" button; after that,
 * progress also handles the operator's input, and the run polls stopRequested.
 */
#include "app/GaugeDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QDateTime>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DefaultFont.h"
#include "widgets/CenterOnScreen.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {
constexpr int kSteps = 20;
constexpr int kStepPercent = 100 / kSteps;
constexpr qint64 kEventPeriodMs = 50;  // how often a stoppable run lets the program breathe
constexpr int kWidth = 360, kHeight = 90, kStopHeight = 125;
}  // namespace

TGaugeBox::TGaugeBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      stop_(new QPushButton(QStringLiteral("中止"), this)) {
  setWindowTitle(QStringLiteral("実行中..."));
  auto* layout = new QVBoxLayout(this);
  label_->setFont(FixedPitchFont(font()));
  layout->addWidget(label_);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  layout->addWidget(bar_);
  layout->addWidget(stop_, 0, Qt::AlignRight);
  stop_->hide();
  // Not auto-default, so Enter does not press it.
  stop_->setAutoDefault(false);
  connect(stop_, &QPushButton::clicked, this, [this] {
    stopRequested_ = true;
    // Disabled after one press. The request stays set until the next start or offerStop.
    stop_->setEnabled(false);
  });
  setFixedSize(kWidth, kHeight);
}

void TGaugeBox::start(const std::string& caption, int min, int max) {
  setWindowTitle(QStringLiteral("実行中..."));
  label_->setText(FromSj(caption));
  bar_->setValue(0);
  max_ = max;
  threshold_ = min;
  // For min 0 and max 1000, step_ is 50: the bar shows 5 after pos 1, 10 after pos 51, and so on.
  // A range under 20 gives a step of 0, so each call with pos past min adds 5 until the bar
  // reaches 100.
  step_ = (max - min) / kSteps;
  stopRequested_ = false;
  if (stopOffered_) {
    stopOffered_ = false;
    // The modality is changed while the box is hidden; ShowNow then shows it again.
    QDialog::hide();
    stop_->hide();
    setWindowModality(Qt::NonModal);
    setFixedSize(kWidth, kHeight);
  }
  ShowNow();
}

void TGaugeBox::progress(int pos) {
  if (stopOffered_) {
    // The operator's clicks reach only this modal box; the windows behind it repaint.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastEvents_ >= kEventPeriodMs) {
      lastEvents_ = now;
      QCoreApplication::processEvents();
    }
  }
  if (pos > threshold_ && bar_->value() < 100) {
    threshold_ += step_;
    bar_->setValue(bar_->value() + kStepPercent);
    // Twenty repaints at most per operation: the box is seen moving even though the
    // operation runs inside one command.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void TGaugeBox::hide() { QDialog::hide(); }

void TGaugeBox::reject() {
  if (stopOffered_ && isVisible()) {
    if (stop_->isEnabled()) stop_->click();
    return;
  }
  QDialog::reject();
}

void TGaugeBox::offerStop() {
  if (stopOffered_) return;
  stopOffered_ = true;
  stopRequested_ = false;
  QDialog::hide();
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(kWidth, kStopHeight);
  stop_->setEnabled(true);
  stop_->show();
  // Zero lets the first progress call handle input at once.
  lastEvents_ = 0;
  ShowNow();
}

int TGaugeBox::Position() const { return bar_->value(); }

QString TGaugeBox::Caption() const { return label_->text(); }

void TGaugeBox::ShowNow() {
  CenterOnScreen(this);
  show();
  label_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zurozi::ui
