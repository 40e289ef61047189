#include "printing/ui/designer/LayoutPictures.h"

#include <QBuffer>
#include <cstdint>

#include "printing/ui/paint/DisplayListPainter.h"

namespace zurozi::ui {

using namespace printing;

namespace {

std::uint32_t Le32(const std::string& b, std::size_t at) {
  if (b.size() < at + 4) return 0;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The kind of picture by the file's first bytes.
const char* GraphicClassOf(const std::string& b) {
  if (b.size() >= 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0) return "TJPEGImage";
  if (b.size() >= 2 && b.compare(0, 2, "BM") == 0) return "TBitmap";
  if (Le32(b, 0) == 1 && b.size() >= 44 && b.compare(40, 4, " EMF") == 0) return "TMetafile";
  if (Le32(b, 0) == 0x9AC6CDD7u) return "TMetafile";  // placeable metafile
  return nullptr;
}

// The frame of an enhanced metafile (0.01 mm) or the bounds of a placeable metafile (in
// units of its inch field), in pixels at 96 per inch; 0 when not known.
QSize MetafileSize(const std::string& b) {
  auto s32 = [&](std::size_t at) { return static_cast<std::int32_t>(Le32(b, at)); };
  if (Le32(b, 0) == 1 && b.size() >= 40) {
    const double w = (s32(32) - s32(24)) * 96.0 / 2540, h = (s32(36) - s32(28)) * 96.0 / 2540;
    return QSize(int(w + 0.5), int(h + 0.5));
  }
  if (b.size() >= 16) {
    auto s16 = [&](std::size_t at) {
      return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
    };
    const int inch = static_cast<std::uint16_t>(s16(14));
    if (inch > 0)
      return QSize((s16(10) - s16(6)) * 96 / inch, (s16(12) - s16(8)) * 96 / inch);
  }
  return {};
}

}  // namespace

std::optional<LayoutPicture> PictureOfFile(const std::string& bytes) {
  const char* graphicClass = GraphicClassOf(bytes);
  if (!graphicClass) return std::nullopt;
  LayoutPicture out;
  out.picture = std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes(graphicClass, bytes));
  QSize size;
  if (std::string_view(graphicClass) == "TMetafile") size = MetafileSize(bytes);
  else size = DecodePicture(*out.picture).size();
  if (size.width() <= 0 || size.height() <= 0) {
    if (std::string_view(graphicClass) != "TMetafile") return std::nullopt;
    size = QSize(96, 96);  // a metafile without a usable frame starts an inch square
  }
  out.naturalWidth = size.width();
  out.naturalHeight = size.height();
  return out;
}

LayoutPicture PictureOfImage(const QImage& image) {
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  LayoutPicture out;
  out.picture = std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes("TBitmap", bmp.toStdString()));
  out.naturalWidth = image.width();
  out.naturalHeight = image.height();
  return out;
}

QImage ImageOfPicture(const TPrnPicture& picture) { return DecodePicture(picture); }

}  // namespace zurozi::ui
