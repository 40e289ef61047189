// The three pen lists of the designer's tool bar: style ("実線" ... "２点鎖線"), width ("細"
// ... "極太", widths 1 to 5) and colour (fifteen named Windows colours), each drawing a
// sample of its line or colour beside the item's text. A width above 1 forces the solid
// style.
#pragma once

#include <QWidget>

#include "printing/PrnStyle.h"

class QComboBox;

namespace zurozi::ui {

class PenControls : public QWidget {
  Q_OBJECT

 public:
  explicit PenControls(QWidget* parent = nullptr);

  printing::PrnPen Pen() const;
  // Shows a pen without telling anyone.
  void ShowPen(const printing::PrnPen& pen);

  QComboBox* StyleList;
  QComboBox* WidthList;
  QComboBox* ColorList;

 signals:
  // The operator chose in one of the lists.
  void PenChosen(const printing::PrnPen& pen);

 private:
  void Chosen();
  bool showing_ = false;
};

}  // namespace zurozi::ui
