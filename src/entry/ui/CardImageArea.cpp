#include "entry/ui/CardImageArea.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>

#include "logstore/TLogItem.h"
#include "entry/ui/MemoText.h"
#include "platform/QtText.h"

namespace zurozi::ui {

CardImageArea::CardImageArea(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("CardList"));
  imageSplit_ = new QSplitter(Qt::Vertical, this);
  image_ = new QLabel(imageSplit_);
  image_->setFrameShape(QFrame::StyledPanel);
  image_->setAlignment(Qt::AlignCenter);
  note_ = new QPlainTextEdit(imageSplit_);
  note_->setReadOnly(true);
  setChildrenCollapsible(false);
  imageSplit_->setChildrenCollapsible(false);
  setStretchFactor(0, 0);
  setStretchFactor(1, 1);
  imageSplit_->setStretchFactor(0, 0);
  imageSplit_->setStretchFactor(1, 1);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
    QListWidgetItem* item = list_->currentItem();
    note_->setPlainText(item ? item->data(Qt::UserRole).toString() : QString());
  });
}

void CardImageArea::ShowCards(const TQSL_List* cards) {
  list_->clear();
  note_->clear();
  if (!cards) return;
  for (const TQSL_List::Entry& e : cards->Entries()) {
    auto* item = new QListWidgetItem(FromSj(e.Name), list_);
    if (e.Card) item->setData(Qt::UserRole, MemoToScreen(e.Card->CardMemo));
  }
  if (cards->SelIndex >= 0 && cards->SelIndex < list_->count())
    list_->setCurrentRow(cards->SelIndex);
}

int CardImageArea::ListWidth() const { return shownOnce_ ? sizes().value(0) : listWidth_; }

int CardImageArea::ImageHeight() const {
  return shownOnce_ ? imageSplit_->sizes().value(0) : imageHeight_;
}

void CardImageArea::SetPaneSizes(int listWidth, int imageHeight) {
  listWidth_ = listWidth;
  imageHeight_ = imageHeight;
  if (shownOnce_) ApplyPaneSizes();
}

void CardImageArea::ApplyPaneSizes() {
  setSizes({listWidth_, std::max(width() - listWidth_, 1)});
  imageSplit_->setSizes({imageHeight_, std::max(imageSplit_->height() - imageHeight_, 1)});
}

void CardImageArea::showEvent(QShowEvent* event) {
  QSplitter::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  ApplyPaneSizes();
}

}  // namespace zurozi::ui
