// The paint box of a card image page: the picture at its own size, centred, when it fits the
// box; else scaled down to fit with its aspect kept (FitCardPicture); "(なし)" with no picture.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/picture/Picture.h"

namespace zurozi::ui {

class CardPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit CardPaintBox(QWidget* parent = nullptr);

  void SetPicture(std::shared_ptr<const picture::Picture> picture);
  const picture::Picture* Shown() const { return picture_.get(); }

 signals:
  // The box has grown past the size its picture was loaded for (a JPEG picture is decoded
  // only as large as it is shown): the owner may load it again.
  void Grown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::shared_ptr<const picture::Picture> picture_;
  QSize loadedFor_;
};

}  // namespace zurozi::ui
