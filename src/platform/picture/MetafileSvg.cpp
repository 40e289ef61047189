/*
 * Converts WMF and EMF bytes into SVG text by running libwmf's SVG device or emf2svg inside
 * RunIsolated, and reads each format's natural size in screen pixels straight from its header. The
 * header readers check the length before reading; the library runs get their own copy of the
 * bytes, and a crash or hang there stays in the child.
 */
#include "platform/picture/MetafileSvg.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/picture/IsolatedRun.h"

namespace zurozi::picture {

namespace {

// Little-endian reads; callers make sure that at plus the width read stays inside b.
std::int32_t Le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

std::int16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) |
                                   (static_cast<unsigned char>(b[at + 1]) << 8));
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kScreenPerInch = 96;
// A side longer than this (in pixels) is a damaged header, not a picture.
constexpr long long kLongestSide = 32767;

// a * b / c rounded to the nearest, as the screen's size of a picture is worked out.
long long MulDiv(long long a, long long b, long long c) { return (a * b + c / 2) / c; }

// A side that is zero, negative or beyond kLongestSide gives an empty QSize, which callers treat
// as no size.
QSize Checked(long long width, long long height) {
  if (width <= 0 || height <= 0 || width > kLongestSide || height > kLongestSide) return {};
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

// The placeable header's frame: left, top, right, bottom in metafile units, and the units
// per inch.
struct PlaceableFrame {
  int left, top, right, bottom, unitsPerInch;
};

std::optional<PlaceableFrame> ReadPlaceable(std::string_view b) {
  if (b.size() < 22 || static_cast<std::uint32_t>(Le32(b, 0)) != kPlaceableKey) return std::nullopt;
  // The frame's edges are signed 16-bit values at offsets 6 to 12; the units per inch are an
  // unsigned 16-bit value at 14.
  PlaceableFrame f{Le16(b, 6), Le16(b, 8), Le16(b, 10), Le16(b, 12),
                   static_cast<std::uint16_t>(Le16(b, 14))};
  if (f.unitsPerInch == 0 || f.right <= f.left || f.bottom <= f.top) return std::nullopt;
  return f;
}

std::optional<std::string> PlayWmf(std::vector<unsigned char> bytes) {
  wmfAPI* api = nullptr;
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) return std::nullopt;
  std::optional<std::string> svg;
  wmfD_Rect box{};
  if (wmf_mem_open(api, bytes.data(), static_cast<long>(bytes.size())) == wmf_E_None &&
      wmf_scan(api, 0, &box) == wmf_E_None) {
    wmf_svg_t* device = WMF_SVG_GetData(api);
    // The whole frame of the placeable header, not only the part drawn on, is the picture
    // (libwmf's device units are points).
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    unsigned width = 0, height = 0;
    if (const auto f = ReadPlaceable(view)) {
      // With 1440 units per inch and a frame 0 to 2880 wide, the box runs 0 to 144 points and the
      // width is 2880 × 96 / 1440 = 192 pixels.
      const float toPoints = 72.0f / static_cast<float>(f->unitsPerInch);
      box.TL = {static_cast<float>(f->left) * toPoints, static_cast<float>(f->top) * toPoints};
      box.BR = {static_cast<float>(f->right) * toPoints, static_cast<float>(f->bottom) * toPoints};
      width = static_cast<unsigned>(MulDiv(f->right - f->left, kScreenPerInch, f->unitsPerInch));
      height = static_cast<unsigned>(MulDiv(f->bottom - f->top, kScreenPerInch, f->unitsPerInch));
    } else {
      // Without a placeable header, libwmf reports the display size at 96 per inch.
      wmf_display_size(api, &width, &height, kScreenPerInch, kScreenPerInch);
    }
    if (width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
        box.BR.x > box.TL.x && box.BR.y > box.TL.y) {
      device->out = wmf_stream_create(api, nullptr);
      device->Description = const_cast<char*>("");
      device->bbox = box;
      device->width = width;
      device->height = height;
      const bool played = wmf_play(api, 0, &box) == wmf_E_None;
      char* text = nullptr;
      unsigned long length = 0;
      // The stream is destroyed whether or not the play succeeded; it hands back the written text,
      // which is kept only when it did.
      wmf_stream_destroy(api, device->out, &text, &length);
      if (played && text) svg.emplace(text, length);
    }
  }
  wmf_api_destroy(api);
  return svg;
}

std::optional<std::string> PlayEmf(std::string bytes) {
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("");
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  char* text = nullptr;
  std::size_t length = 0;
  // A nonzero result with text counts as success; the library's buffer is freed on every path.
  const int ok = emf2svg(bytes.data(), bytes.size(), &text, &length, &options);
  std::optional<std::string> svg;
  if (ok && text) svg.emplace(text, length);
  std::free(text);
  return svg;
}

}  // namespace

// Only a placeable header gives a WMF a natural size; a bare WMF gets an empty one.
QSize WmfNaturalSize(std::string_view bytes) {
  const auto f = ReadPlaceable(bytes);
  if (!f) return {};
  return Checked(MulDiv(f->right - f->left, kScreenPerInch, f->unitsPerInch),
                 MulDiv(f->bottom - f->top, kScreenPerInch, f->unitsPerInch));
}

QSize EmfNaturalSize(std::string_view bytes) {
  if (bytes.size() < 88) return {};
  // rclFrame, inclusive, in hundredths of a millimetre; else rclBounds in device pixels.
  const long long fw = 1LL * Le32(bytes, 32) - Le32(bytes, 24);
  const long long fh = 1LL * Le32(bytes, 36) - Le32(bytes, 28);
  // A frame 2540 wide, one inch, gives 96 pixels; a frame that is empty or reversed falls back to
  // the bounds.
  if (fw > 0 && fh > 0) return Checked(MulDiv(fw, kScreenPerInch, 2540), MulDiv(fh, kScreenPerInch, 2540));
  // The bounds are inclusive, so left 0 and right 99 make 100 pixels.
  return Checked(1LL * Le32(bytes, 16) - Le32(bytes, 8) + 1, 1LL * Le32(bytes, 20) - Le32(bytes, 12) + 1);
}

std::optional<std::string> WmfToSvg(std::string_view bytes) {
  std::vector<unsigned char> copy(bytes.begin(), bytes.end());
  // The copy is made before the fork, so the child plays its own memory image of it; the reference
  // capture is used only inside the child.
  return RunIsolated([&] { return PlayWmf(copy); });
}

std::optional<std::string> EmfToSvg(std::string_view bytes) {
  std::string copy(bytes);
  return RunIsolated([&] { return PlayEmf(copy); });
}

}  // namespace zurozi::picture
