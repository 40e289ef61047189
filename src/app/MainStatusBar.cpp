#include "app/MainStatusBar.h"

#include <QEvent>
#include <QLabel>

#include "platform/QtText.h"

namespace zurozi::ui {

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent), counter_(new QLabel(this)), hint_(new QLabel(this)) {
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
  counter_->installEventFilter(this);
  FitCounter();
}

void MainStatusBar::ShowCardCounter(int count) {
  counter_->setText(QStringLiteral("ｶｰﾄﾞ未発行:%1件").arg(count, 6));
  FitCounter();
}

// The panel holds its widest usual text (six digits) and the text on show, in its font.
void MainStatusBar::FitCounter() {
  const QFontMetrics metrics = counter_->fontMetrics();
  const int text = std::max(metrics.horizontalAdvance(QStringLiteral("ｶｰﾄﾞ未発行:999999件")),
                            metrics.horizontalAdvance(counter_->text()));
  // The frame on both sides, the label's margins and a character's room to breathe.
  const int room = 2 * counter_->frameWidth() + 2 * counter_->margin() +
                   metrics.horizontalAdvance(QLatin1Char(' '));
  const int width = std::max(kCounterWidth, text + room);
  counter_->setFixedWidth(width);
}

bool MainStatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == counter_ && event->type() == QEvent::FontChange) FitCounter();
  return QStatusBar::eventFilter(watched, event);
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
