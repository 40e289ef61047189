// The picture loaders over arbitrary bytes (bitmap, JPEG, WMF, EMF; the kind is told from the
// bytes): they must give a picture or a null one, never a crash, a hang or a huge allocation.
// A picture that loads is drawn, shown at card size and at its own size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/picture/Picture.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  using zurozi::picture::Picture;
  const Picture shown = Picture::FromBytes(bytes, QSize(320, 200));
  if (shown.IsNull()) return 0;
  QImage box(320, 200, QImage::Format_RGB32);
  QPainter painter(&box);
  shown.Draw(painter, QRectF(0, 0, 320, 200));
  painter.end();
  const QSize natural = shown.NaturalSize();
  if (1LL * natural.width() * natural.height() <= 4'000'000) shown.ToImage();
  return 0;
}
