#include "app/MainStatusBar.h"

#include <QLabel>

#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

// The counter panel: as wide as its widest usual text (six digits) or the text on show needs
// in its font, frame and margins included, and never below the panel's least width. The
// status bar lays it out again whenever the font changes.
class CounterPanel : public QLabel {
 public:
  explicit CounterPanel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override {
    QSize hint = QLabel::sizeHint();  // for the text on show
    const QFontMetrics metrics = fontMetrics();
    const int widest = metrics.horizontalAdvance(QStringLiteral("ｶｰﾄﾞ未発行:999999件"));
    const int shown = metrics.horizontalAdvance(text());
    hint.setWidth(std::max(MainStatusBar::kCounterWidth, hint.width() + std::max(0, widest - shown)));
    return hint;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent), counter_(new CounterPanel(this)), hint_(new QLabel(this)) {
  setSizeGripEnabled(true);
  counter_->setObjectName(QStringLiteral("CardCounter"));
  counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  counter_->setFrameShape(QFrame::Panel);
  counter_->setFrameShadow(QFrame::Sunken);
  counter_->setText(QStringLiteral("ｶｰﾄﾞ未発行:      件"));
  hint_->setFrameShape(QFrame::Panel);
  hint_->setFrameShadow(QFrame::Sunken);
  addWidget(counter_);
  addWidget(hint_, 1);
}

void MainStatusBar::ShowCardCounter(int count) {
  counter_->setText(QStringLiteral("ｶｰﾄﾞ未発行:%1件").arg(count, 6));
}

int MainStatusBar::CounterWidth() const { return counter_->width(); }

QString MainStatusBar::CounterText() const { return counter_->text(); }
QString MainStatusBar::HintText() const { return hint_->text(); }

void MainStatusBar::ShowHint(const QString& hint) { hint_->setText(hint); }

void MainStatusBar::set(const std::string& text) {
  hint_->setText(FromSj(text));
  // A notice is seen at once although the command that shows it runs on.
  hint_->repaint();
}

std::string MainStatusBar::text() const { return ToSj(hint_->text()); }
void MainStatusBar::save() { saved_ = hint_->text(); }
void MainStatusBar::restore() { hint_->setText(saved_); }

}  // namespace zurozi::ui
