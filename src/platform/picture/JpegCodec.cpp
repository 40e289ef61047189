#include "platform/picture/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace zurozi::picture {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void Silence(j_common_ptr, int) {}

// The pixel rows of a picture larger than this are not decoded (a damaged header).
constexpr unsigned long long kMostPixels = 64ull * 1024 * 1024;

// The eighths (1 to 8) of the picture's size to decode at: the fewest that still give the
// size the picture is shown at when fitted into shownIn with its aspect kept.
unsigned ScaleEighths(unsigned width, unsigned height, QSize shownIn) {
  if (shownIn.isEmpty() || width == 0 || height == 0) return 8;
  const double shown = std::min(1.0, std::min(double(shownIn.width()) / width,
                                              double(shownIn.height()) / height));
  for (unsigned m = 1; m < 8; ++m)
    if ((width * m + 7) / 8 >= shown * width && (height * m + 7) / 8 >= shown * height) return m;
  return 8;
}

void SetUpErrors(ErrorManager& err, j_common_ptr cinfo) {
  cinfo->err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = Silence;
}

}  // namespace

QSize JpegSize(std::string_view bytes) {
  if (bytes.size() < 4) return {};
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  SetUpErrors(err, reinterpret_cast<j_common_ptr>(&cinfo));
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  const QSize size(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
  jpeg_destroy_decompress(&cinfo);
  return size;
}

QImage DecodeJpeg(std::string_view bytes, QSize shownIn) {
  if (bytes.size() < 4) return {};
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  SetUpErrors(err, reinterpret_cast<j_common_ptr>(&cinfo));
  QImage image;  // declared before setjmp so that a jump back leaves it in a defined state
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  cinfo.scale_num = ScaleEighths(cinfo.image_width, cinfo.image_height, shownIn);
  cinfo.scale_denom = 8;
  jpeg_start_decompress(&cinfo);
  const unsigned width = cinfo.output_width, height = cinfo.output_height;
  if (width == 0 || height == 0 || static_cast<unsigned long long>(width) * height > kMostPixels ||
      cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
  if (image.isNull()) {  // Qt refused the allocation
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  while (cinfo.output_scanline < height) {
    JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return image;
}

std::string EncodeJpeg(const QImage& source, int quality) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  if (image.isNull()) return {};
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  SetUpErrors(err, reinterpret_cast<j_common_ptr>(&cinfo));
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return {};
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(out), outSize);
  std::free(out);
  return bytes;
}

}  // namespace zurozi::picture
