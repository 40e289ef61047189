// JPEG pictures through libjpeg: decoding (at a reduced scale when the picture is shown
// smaller than it is) and encoding at a chosen quality.
#pragma once

#include <QImage>
#include <QSize>
#include <string>
#include <string_view>

namespace zurozi::picture {

// The picture's own size from its header, or an empty size when the bytes are no JPEG.
QSize JpegSize(std::string_view bytes);

// Decodes a JPEG picture. With `shownIn` given, the picture is decoded at the smallest of
// libjpeg's DCT scales (1/8 to 8/8) at which it is still not enlarged when fitted into that
// size with its aspect kept: a 4000 x 3000 picture shown in 400 x 300 pixels is decoded at
// 500 x 375. A null image when the bytes are not a JPEG picture libjpeg can read.
QImage DecodeJpeg(std::string_view bytes, QSize shownIn = {});

// The image as a JPEG file of quality 1 to 100 (clamped).
std::string EncodeJpeg(const QImage& image, int quality);

}  // namespace zurozi::picture
