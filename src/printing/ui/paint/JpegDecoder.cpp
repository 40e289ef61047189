#include "printing/ui/paint/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace zurozi::printing {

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
constexpr unsigned kMostPixels = 64u * 1024 * 1024;

}  // namespace

QImage DecodeJpeg(std::string_view bytes) {
  if (bytes.size() < 4) return {};
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = Silence;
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
  jpeg_start_decompress(&cinfo);
  const unsigned width = cinfo.output_width, height = cinfo.output_height;
  if (width == 0 || height == 0 || static_cast<unsigned long long>(width) * height > kMostPixels ||
      cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
  while (cinfo.output_scanline < height) {
    JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return image;
}

}  // namespace zurozi::printing
