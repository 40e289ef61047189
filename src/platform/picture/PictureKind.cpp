#include "platform/picture/PictureKind.h"

#include <cstdint>

namespace zurozi::picture {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}

}  // namespace

PictureKind SniffPictureKind(std::string_view b) {
  if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") return PictureKind::Jpeg;
  if (b.size() >= 2 && b.substr(0, 2) == "BM") return PictureKind::Bitmap;
  // An enhanced metafile starts with its header record (type 1) and carries " EMF" at 40.
  if (b.size() >= 88 && Le32(b, 0) == 1 && b.substr(40, 4) == " EMF") return PictureKind::Emf;
  // A Windows metafile: the placeable header's key, or a bare header (type 1 or 2, nine
  // words long, version 1 or 3).
  if (b.size() >= 22 && Le32(b, 0) == 0x9AC6CDD7u) return PictureKind::Wmf;
  if (b.size() >= 18 && (Le16(b, 0) == 1 || Le16(b, 0) == 2) && Le16(b, 2) == 9 &&
      (Le16(b, 4) == 0x0100 || Le16(b, 4) == 0x0300))
    return PictureKind::Wmf;
  return PictureKind::Unknown;
}

}  // namespace zurozi::picture
