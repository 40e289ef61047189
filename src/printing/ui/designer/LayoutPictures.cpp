/*
 * Converts between the pictures a layout stores and file bytes or clipboard images, through the
 * picture layer. A file is kept as its own bytes, tagged with the graphic class that matches its
 * detected kind, together with its natural size.
 */
#include "printing/ui/designer/LayoutPictures.h"

#include "platform/picture/Picture.h"
#include "printing/ui/paint/DisplayListPainter.h"

namespace zurozi::ui {

using namespace printing;

namespace {

// The graphic class a layout file names a picture of this kind by.
const char* GraphicClassOf(picture::PictureKind kind) {
  // Kinds other than these four have no class, and such files are refused.
  switch (kind) {
    case picture::PictureKind::Bitmap: return "TBitmap";
    case picture::PictureKind::Jpeg: return "TJPEGImage";
    case picture::PictureKind::Wmf:
    case picture::PictureKind::Emf: return "TMetafile";
    default: return nullptr;
  }
}

}  // namespace

std::optional<LayoutPicture> PictureOfFile(const std::string& bytes) {
  const picture::Picture loaded = picture::Picture::FromBytes(bytes);
  const char* graphicClass = GraphicClassOf(loaded.Kind());
  const QSize size = loaded.NaturalSize();
  // Bytes are rejected when they do not load, when their kind has no class, or when the natural
  // size has a zero or negative side.
  if (loaded.IsNull() || !graphicClass || size.width() <= 0 || size.height() <= 0) return std::nullopt;
  LayoutPicture out;
  out.picture = std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes(graphicClass, bytes));
  out.naturalWidth = size.width();
  out.naturalHeight = size.height();
  return out;
}

LayoutPicture PictureOfImage(const QImage& image) {
  LayoutPicture out;
  // Clipboard images are always stored as encoded bitmap bytes, with the image's pixel size as the
  // natural size.
  out.picture = std::make_shared<TPrnPicture>(
      TPrnPicture::FromFileBytes("TBitmap", picture::EncodeBitmap(image)));
  out.naturalWidth = image.width();
  out.naturalHeight = image.height();
  return out;
}

QImage ImageOfPicture(const TPrnPicture& picture) { return DecodePicture(picture).ToImage(); }

}  // namespace zurozi::ui
