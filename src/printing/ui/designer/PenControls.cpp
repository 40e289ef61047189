/*
 * Shows the pen of a shape as three lists, for style, width and colour, each entry with a sample
 * icon. Pen reads the three lists back into a pen. ShowPen loads a pen into them without reporting
 * it. A choice made by the user emits PenChosen with the pen that results.
 */
#include "printing/ui/designer/PenControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <iterator>

#include "printing/ui/paint/QtPrintStyle.h"

namespace zurozi::ui {

using namespace printing;

namespace {

struct NamedColor {
  const char* name;
  std::uint32_t value;
};
// Each colour's value is stored as the list entry's data; Pen reads it back and ShowPen finds the
// entry by it.
const NamedColor kColors[] = {
    {"黒色", 0x000000},   {"栗色", 0x000080},     {"緑色", 0x008000},   {"黄緑色", 0x008080},
    {"濃紺色", 0x800000}, {"紫色", 0x800080},     {"暗青緑色", 0x808000}, {"灰色", 0x808080},
    {"銀色", 0xC0C0C0},   {"赤色", 0x0000FF},     {"濃緑色", 0x00FF00}, {"青色", 0xFF0000},
    {"赤紫色", 0xFF00FF}, {"空色", 0xFFFF00},     {"白色", 0xFFFFFF},
};
const char* const kStyles[] = {"実線", "破線", "点線", "１点鎖線", "２点鎖線"};
const char* const kWidths[] = {"細", "中", "太１", "太２", "極太"};

constexpr QSize kSample(40, 12);

QIcon LineSample(const PrnPen& pen) {
  QPixmap pixmap(kSample);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  QPen q = ToQPen(pen);
  // Flat caps keep the sample line within its 2-pixel margins at every width.
  q.setCapStyle(Qt::FlatCap);
  painter.setPen(q);
  painter.drawLine(2, kSample.height() / 2, kSample.width() - 2, kSample.height() / 2);
  return QIcon(pixmap);
}

QIcon ColorSample(std::uint32_t color) {
  QPixmap pixmap(kSample);
  pixmap.fill(ToQColor(color));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

}  // namespace

PenControls::PenControls(QWidget* parent) : QWidget(parent) {
  StyleList = new QComboBox(this);
  WidthList = new QComboBox(this);
  ColorList = new QComboBox(this);
  for (QComboBox* list : {StyleList, WidthList, ColorList}) list->setIconSize(kSample);
  // Style samples are drawn 1 pixel wide, and width samples are drawn solid.
  for (int s = 0; s < 5; ++s)
    StyleList->addItem(LineSample(PrnPen{kColorBlack, 1, s}), QString::fromUtf8(kStyles[s]));
  for (int w = 1; w <= 5; ++w)
    WidthList->addItem(LineSample(PrnPen{kColorBlack, w, PenSolid}), QString::fromUtf8(kWidths[w - 1]));
  for (const NamedColor& c : kColors)
    ColorList->addItem(ColorSample(c.value), QString::fromUtf8(c.name), QVariant::fromValue(c.value));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(StyleList);
  row->addWidget(WidthList);
  row->addWidget(ColorList);
  for (QComboBox* list : {StyleList, WidthList, ColorList})
    connect(list, &QComboBox::activated, this, &PenControls::Chosen);
}

PrnPen PenControls::Pen() const {
  PrnPen pen;
  pen.Width = WidthList->currentIndex() + 1;
  // A width above 1 forces a solid style: choosing "太１" (width 3) while "破線" is selected yields a
  // solid pen.
  pen.Style = pen.Width > 1 ? PenSolid : StyleList->currentIndex();
  pen.Color = ColorList->currentData().toUInt();
  return pen;
}

void PenControls::ShowPen(const PrnPen& pen) {
  // While the lists are being set, showing_ makes Chosen ignore any call.
  showing_ = true;
  // A style, width or colour outside the lists falls back to the first entry.
  StyleList->setCurrentIndex(pen.Style >= 0 && pen.Style < 5 ? pen.Style : 0);
  WidthList->setCurrentIndex(pen.Width >= 1 && pen.Width <= 5 ? pen.Width - 1 : 0);
  const int color = ColorList->findData(QVariant::fromValue(pen.Color));
  ColorList->setCurrentIndex(color >= 0 ? color : 0);
  showing_ = false;
}

void PenControls::Chosen() {
  if (showing_) return;
  const PrnPen pen = Pen();
  // When a wide pen overrode a non-solid style, the lists are redrawn to show solid, so they match
  // the emitted pen.
  if (pen.Style != StyleList->currentIndex()) ShowPen(pen);
  emit PenChosen(pen);
}

}  // namespace zurozi::ui
