#include "app/MainStatusBar.h"

#include <QLabel>

#include "platform/QtText.h"

namespace zurozi::ui {

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent), counter_(new QLabel(this)), hint_(new QLabel(this)) {
  setSizeGripEnabled(true);
  counter_->setFixedWidth(kCounterWidth);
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
