// Paints the pages of a display list with a QPainter: onto a PDF, a printer or a preview
// image. Canvas units (384 per inch) are scaled to the device's resolution.
#pragma once

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "printing/DisplayList.h"

namespace zurozi::printing {

class DisplayListPainter {
 public:
  // Paints one page; deviceDpi is the painter's device resolution.
  void PaintPage(QPainter& painter, const DisplayPage& page, double deviceDpi);

 private:
  const QImage& PictureImage(const std::shared_ptr<const TPrnPicture>& picture);
  // Decoded pictures, kept for the pages that show the same picture again.
  std::map<const TPrnPicture*, std::pair<std::shared_ptr<const TPrnPicture>, QImage>> pictures_;
};

// The picture as an image: bitmaps decoded by Qt, JPEG pictures by libjpeg; metafiles (and
// anything unreadable) give a null image.
QImage DecodePicture(const TPrnPicture& picture);

}  // namespace zurozi::printing
