#include "app/GaugeDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/DefaultFont.h"
#include "widgets/CenterOnScreen.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {
constexpr int kSteps = 20;
constexpr int kStepPercent = 100 / kSteps;
}  // namespace

TGaugeBox::TGaugeBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this)) {
  setWindowTitle(QStringLiteral("実行中..."));
  auto* layout = new QVBoxLayout(this);
  label_->setFont(FixedPitchFont(font()));
  layout->addWidget(label_);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  layout->addWidget(bar_);
  setFixedSize(360, 90);
}

void TGaugeBox::start(const std::string& caption, int min, int max) {
  setWindowTitle(QStringLiteral("実行中..."));
  label_->setText(FromSj(caption));
  bar_->setValue(0);
  max_ = max;
  threshold_ = min;
  step_ = (max - min) / kSteps;
  ShowNow();
}

void TGaugeBox::progress(int pos) {
  if (pos > threshold_ && bar_->value() < 100) {
    threshold_ += step_;
    bar_->setValue(bar_->value() + kStepPercent);
    // Twenty repaints at most per operation: the box is seen moving even though the
    // operation runs inside one command.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void TGaugeBox::hide() { QDialog::hide(); }

int TGaugeBox::Position() const { return bar_->value(); }

QString TGaugeBox::Caption() const { return label_->text(); }

void TGaugeBox::ShowNow() {
  CenterOnScreen(this);
  show();
  label_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zurozi::ui
