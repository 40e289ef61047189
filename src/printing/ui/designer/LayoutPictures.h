// Pictures for layouts through the picture layer: a picture file kept as the layout keeps it
// (bitmap, JPEG, enhanced metafile or metafile, told by its bytes) with its natural size, and
// pictures from and to the clipboard (bitmaps).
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
// The picture as an image at its natural size, for the clipboard; null when unreadable.
QImage ImageOfPicture(const printing::TPrnPicture& picture);

}  // namespace zurozi::ui
