// Pictures for layouts: a picture file read as the layout keeps it (bitmap, JPEG, enhanced
// metafile or metafile, told by its first bytes) with its natural size, and pictures from
// and to the clipboard (bitmaps).
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "printing/TPrnImage.h"

namespace zurozi::ui {

struct LayoutPicture {
  std::shared_ptr<const printing::TPrnPicture> picture;
  int naturalWidth = 0, naturalHeight = 0;  // design units (pixels at 96 per inch)
};

// The picture of a file's bytes; nothing when they are no picture of the four kinds.
std::optional<LayoutPicture> PictureOfFile(const std::string& bytes);
// A bitmap picture of an image (the clipboard's).
LayoutPicture PictureOfImage(const QImage& image);
// The picture as an image, for the clipboard; null when it cannot be drawn here.
QImage ImageOfPicture(const printing::TPrnPicture& picture);

}  // namespace zurozi::ui
