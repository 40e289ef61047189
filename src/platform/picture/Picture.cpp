/*
 * Builds a Picture by sniffing the bytes' kind and handing them to Qt's BMP reader, the libjpeg
 * decoder, or a metafile-to-SVG conversion whose text a QSvgRenderer draws. A Picture holds either
 * a raster image or a shared renderer; Draw and ToImage use whichever is set, and any failure
 * leaves the kind Unknown, a null picture.
 */
#include "platform/picture/Picture.h"

#include <unistd.h>

#include <cerrno>

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include "common/InputFile.h"
#include "common/ZError.h"
#include "platform/picture/JpegCodec.h"
#include "platform/picture/MetafileSvg.h"

namespace zurozi::picture {

namespace {

constexpr std::uint64_t kLargestFile = 256ull << 20;

// No SVG text and SVG that Qt cannot parse both give no renderer, so the caller's one null check
// covers both cases.
std::shared_ptr<QSvgRenderer> SvgRenderer(const std::optional<std::string>& svg) {
  if (!svg) return nullptr;
  auto renderer = std::make_shared<QSvgRenderer>(QByteArray(svg->data(), qsizetype(svg->size())));
  if (!renderer->isValid()) return nullptr;
  return renderer;
}

}  // namespace

Picture Picture::FromImage(QImage image) {
  Picture p;
  if (image.isNull()) return p;
  p.kind_ = PictureKind::Bitmap;
  p.natural_ = image.size();
  p.raster_ = std::move(image);
  return p;
}

Picture Picture::FromBytes(std::string_view bytes, QSize shownIn) {
  Picture p;
  const PictureKind kind = SniffPictureKind(bytes);
  switch (kind) {
    case PictureKind::Bitmap:
      // The length is capped at INT32_MAX because fromData takes an int.
      p = FromImage(QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX)),
                                     "BMP"));
      break;
    case PictureKind::Jpeg:
      p.raster_ = DecodeJpeg(bytes, shownIn);
      if (!p.raster_.isNull()) {
        p.kind_ = kind;
        // The natural size comes from the header, not from the decoded image, which may have been
        // reduced to eighths.
        p.natural_ = JpegSize(bytes);
      }
      break;
    case PictureKind::Wmf:
    case PictureKind::Emf: {
      const bool wmf = kind == PictureKind::Wmf;
      p.vector_ = SvgRenderer(wmf ? WmfToSvg(bytes) : EmfToSvg(bytes));
      if (!p.vector_) break;
      p.natural_ = wmf ? WmfNaturalSize(bytes) : EmfNaturalSize(bytes);
      // A metafile with no size in its header falls back to the SVG's own size; with neither, it
      // counts as no picture.
      if (p.natural_.isEmpty()) p.natural_ = p.vector_->defaultSize();
      if (p.natural_.isEmpty()) {
        p.vector_.reset();
        break;
      }
      p.kind_ = kind;
      break;
    }
    case PictureKind::Unknown: break;
  }
  return p;
}

void Picture::Draw(QPainter& painter, const QRectF& target) const {
  if (vector_) {
    vector_->render(&painter, target);
  } else if (!raster_.isNull()) {
    painter.drawImage(target, raster_);
  }
}

QImage Picture::ToImage(QSize size) const {
  if (size.isEmpty()) size = natural_;
  if (IsNull() || size.isEmpty()) return {};
  // A raster already at the requested size is returned as it is, without drawing.
  if (!vector_ && raster_.size() == size) return raster_;
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // The new image's pixels are not set, so it is filled white before a picture that may not cover
  // it is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

std::string EncodeBitmap(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) return {};
  return bytes.toStdString();
}

std::optional<std::string> ReadPictureFile(const std::string& path) {
  std::uint64_t size = 0;
  int fd = -1;
  try {
    fd = OpenInputFile(path, size);
  } catch (const ZError&) {
    return std::nullopt;  // the caller tells that the picture is missing
  }
  std::optional<std::string> bytes;
  // A file over 256 MB gives nothing, but its descriptor is still closed below.
  if (size <= kLargestFile) {
    std::string data(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    data.resize(done);  // a file that shrank while read gives what it held
    bytes = std::move(data);
  }
  ::close(fd);
  return bytes;
}

}  // namespace zurozi::picture
