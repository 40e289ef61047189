/*
 * Draws the icon with QPainter into a transparent square pixmap, every coordinate a fraction of
 * the side so that one routine serves each size; AppIcon gathers four of these pixmaps into one
 * QIcon.
 */
#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace zurozi::ui {

QPixmap AppIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x4e, 0x9a));
  // The corner radius is 15% of the side: 2.4 pixels at 16, 9.6 at 64.
  p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.15, s * 0.15);
  // The mast and its two elements.
  p.setPen(QPen(QColor(0xff, 0xd7, 0x40), qMax(1.0, s / 24)));
  p.drawLine(QPointF(s * 0.5, s * 0.1), QPointF(s * 0.5, s * 0.42));
  p.drawLine(QPointF(s * 0.3, s * 0.16), QPointF(s * 0.7, s * 0.16));
  p.drawLine(QPointF(s * 0.36, s * 0.26), QPointF(s * 0.64, s * 0.26));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // At 16 pixels, 0.42 gives 6.72, cut to 6; below about 15 pixels the floor of 6 keeps the text
  // from shrinking further.
  font.setPixelSize(qMax(6, static_cast<int>(s * 0.42)));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, s * 0.42, s, s * 0.56), Qt::AlignCenter, QStringLiteral("98"));
  return pixmap;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(AppIconPixmap(size));
  return icon;
}

}  // namespace zurozi::ui
