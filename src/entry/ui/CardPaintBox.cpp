/*
 * Paints a card picture fitted into the box by FitCardPicture, or a centred "(なし)" when there is
 * none. It records the box size at which each picture was handed over, so that a later resize can
 * emit Grown and let the owner decode a reduced JPEG again at the larger size.
 */
#include "entry/ui/CardPaintBox.h"

#include <QPainter>
#include <QResizeEvent>

#include "entry/CardImages.h"

namespace zurozi::ui {

CardPaintBox::CardPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox"));
  setAutoFillBackground(false);
  setMinimumSize(16, 16);
}

void CardPaintBox::SetPicture(std::shared_ptr<const picture::Picture> picture) {
  picture_ = std::move(picture);
  // The size the owner decoded for; resizeEvent compares the box against it, not against the
  // picture.
  loadedFor_ = size();
  update();
}

void CardPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (!picture_ || picture_->IsNull()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("(なし)"));
    return;
  }
  const QSize natural = picture_->NaturalSize();
  const CardPictureRect r = FitCardPicture(natural.width(), natural.height(), width(), height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  picture_->Draw(painter, QRectF(r.left, r.top, r.width, r.height));
}

void CardPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!picture_ || picture_->Kind() != picture::PictureKind::Jpeg) return;
  const QSize natural = picture_->NaturalSize();
  // Grown is emitted only when the picture's natural size exceeds the size it was loaded for and
  // the box has outgrown that size. For example, natural 2000x1500 loaded for 400x300 with the box
  // now 500x300 emits it; a picture already at natural size never does.
  const bool decodedSmaller =
      natural.width() > loadedFor_.width() || natural.height() > loadedFor_.height();
  if (decodedSmaller && (width() > loadedFor_.width() || height() > loadedFor_.height())) emit Grown();
}

}  // namespace zurozi::ui
