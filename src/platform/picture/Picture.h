// A picture of one of the four kinds the program shows and prints (BMP, JPEG, WMF, EMF),
// loaded from a file's bytes: the one picture layer of the entry form's card images, the
// scan check window, the layouts and the print runs.
//
// Bitmaps are read by Qt, JPEG pictures by libjpeg (decoded at the size they are shown at
// when that is smaller), metafiles are turned into SVG (MetafileSvg) and drawn by Qt SVG, so
// that they stay sharp at every size and in PDFs. Bytes that are no such picture, or a
// damaged picture, give a null picture.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture/PictureKind.h"

class QPainter;
class QSvgRenderer;

namespace zurozi::picture {

class Picture {
 public:
  Picture() = default;

  bool IsNull() const { return kind_ == PictureKind::Unknown; }
  PictureKind Kind() const { return kind_; }
  // The picture's own size: pixels for a bitmap or JPEG picture (also when it was decoded
  // smaller), screen pixels at 96 per inch for a metafile.
  QSize NaturalSize() const { return natural_; }
  // Draws the picture stretched into `target`.
  void Draw(QPainter& painter, const QRectF& target) const;
  // The picture as an image of the given size (its natural size when empty).
  QImage ToImage(QSize size = {}) const;

  // Loads a picture; with `shownIn` given, a JPEG picture is decoded only as large as it is
  // shown when fitted into that size (see DecodeJpeg).
  static Picture FromBytes(std::string_view bytes, QSize shownIn = {});
  static Picture FromImage(QImage image);

 private:
  PictureKind kind_ = PictureKind::Unknown;
  QSize natural_;
  QImage raster_;                        // bitmap and JPEG pictures
  std::shared_ptr<QSvgRenderer> vector_;  // metafiles
};

// The image as a bitmap file (24 bits per pixel).
std::string EncodeBitmap(const QImage& image);

// The bytes of a picture file (UTF-8 path) for Picture::FromBytes; nothing when it is not a
// regular file that can be read, or is larger than any card picture (256 MB).
std::optional<std::string> ReadPictureFile(const std::string& path);

}  // namespace zurozi::picture
