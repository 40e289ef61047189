// Paints the pages of a display list with a QPainter: onto a PDF, a printer or a preview
// image. Canvas units (384 per inch) are scaled to the device's resolution.
#pragma once

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "platform/picture/Picture.h"
#include "printing/DisplayList.h"

namespace zurozi::printing {

class DisplayListPainter {
 public:
  // Paints one page; deviceDpi is the painter's device resolution.
  void PaintPage(QPainter& painter, const DisplayPage& page, double deviceDpi);

 private:
  const picture::Picture& Loaded(const std::shared_ptr<const TPrnPicture>& picture);
  // Loaded pictures, kept for the pages that show the same picture again.
  std::map<const TPrnPicture*, std::pair<std::shared_ptr<const TPrnPicture>, picture::Picture>>
      pictures_;
};

// The picture of a layout through the picture layer: the file bytes of a bitmap, JPEG or
// metafile graphic; anything unreadable gives a null picture.
picture::Picture DecodePicture(const TPrnPicture& picture);

}  // namespace zurozi::printing
