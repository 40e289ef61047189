// JPEG pictures of layouts decoded with libjpeg into a QImage.
#pragma once

#include <QImage>
#include <string_view>

namespace zurozi::printing {

// A null image when the bytes are not a JPEG picture libjpeg can read.
QImage DecodeJpeg(std::string_view bytes);

}  // namespace zurozi::printing
