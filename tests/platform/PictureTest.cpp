// The picture layer: each of the four kinds loads and draws, a JPEG picture is decoded at the
// size it is shown, damaged files give no picture, and the metafile libraries run apart.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <thread>

#include "platform/picture/IsolatedRun.h"
#include "platform/picture/JpegCodec.h"
#include "platform/picture/Picture.h"
#include "support/PictureFixtures.h"

using namespace zurozi::picture;
using zurozi::testing::MakeEmf;
using zurozi::testing::MakeWmf;

namespace {

// Builds a solid RGB32 image, so every pixel has one known colour that the draw checks can look
// for.
QImage Filled(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Encodes the image as BMP into an in-memory QByteArray through a QBuffer and returns those bytes
// as a std::string. BMP is lossless, so the fill colour survives exactly.
std::string Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// Allows a difference of up to 11 per channel. This absorbs JPEG loss and the blending that
// stretching introduces.
bool Near(QColor a, QColor b) {
  return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
         qAbs(a.blue() - b.blue()) < 12;
}

}  // namespace

class PictureTest : public QObject {
  Q_OBJECT
 private slots:
  // The kind is stored as an int and compared as an int. Rows that hold metafiles set the framed
  // flag.
  void eachKindLoadsAndDraws_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<bool>("framed");  // metafiles: white frame round the rectangle
    const auto row = [](const char* name, const std::string& bytes, PictureKind kind, QSize size,
                        bool framed) {
      QTest::newRow(name) << QByteArray::fromStdString(bytes) << int(kind) << size << framed;
    };
    row("bmp", Bmp(Filled(40, 30, QColor(0, 0, 255))), PictureKind::Bitmap, {40, 30}, false);
    row("jpeg", EncodeJpeg(Filled(64, 48, QColor(0, 0, 255)), 90), PictureKind::Jpeg, {64, 48}, false);
    row("wmf", MakeWmf(200, 100, 96, 0xFF0000), PictureKind::Wmf, {200, 100}, true);
    // The width is 2880 units at 1440 units per inch, which is 2 inches. At 96 per inch that is
    // 192 pixels, and the height works out to 96 in the same way.
    row("wmf in twips", MakeWmf(2880, 1440, 1440, 0xFF0000), PictureKind::Wmf, {192, 96}, true);
    row("emf", MakeEmf(200, 100, 0xFF0000), PictureKind::Emf, {200, 100}, true);
  }
  void eachKindLoadsAndDraws() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QSize, natural);
    QFETCH(bool, framed);
    const Picture picture = Picture::FromBytes(std::string_view(bytes.constData(), bytes.size()));
    QVERIFY(!picture.IsNull());
    QCOMPARE(int(picture.Kind()), kind);
    QCOMPARE(picture.NaturalSize(), natural);
    // Drawn at twice its size, stretched: the rectangle (0x00BBGGRR blue) fills the middle.
    const QImage drawn = picture.ToImage(natural * 2);
    QCOMPARE(drawn.size(), natural * 2);
    // Sampling at the natural width and height lands on the centre of the doubled image. For
    // example, a 200x100 picture drawn at 400x200 is sampled at (200, 100).
    QVERIFY(Near(drawn.pixelColor(natural.width(), natural.height()), QColor(0, 0, 255)));
    // The point (3, 3) sits near the corner, outside the drawn rectangle, where only the
    // metafiles' white frame can be.
    if (framed) QVERIFY(Near(drawn.pixelColor(3, 3), Qt::white));
  }

  void jpegDecodedAtTheSizeShown() {
    const std::string jpeg = EncodeJpeg(Filled(800, 600, QColor(0, 128, 0)), 80);
    QCOMPARE(JpegSize(jpeg), QSize(800, 600));
    // The picture is loaded for display in a 100x100 box, but it must still report its full size.
    const Picture shown = Picture::FromBytes(jpeg, QSize(100, 100));
    QCOMPARE(shown.NaturalSize(), QSize(800, 600));  // the fit rule still sees the real size
    // The 800x600 image is fitted inside each box with its aspect ratio kept. A 100 box gives
    // 100x75, and a 300 box gives 300x225, which is 3/8 of the original.
    QCOMPARE(DecodeJpeg(jpeg, QSize(100, 100)).size(), QSize(100, 75));
    QCOMPARE(DecodeJpeg(jpeg, QSize(300, 300)).size(), QSize(300, 225));   // 3/8
    QCOMPARE(DecodeJpeg(jpeg, QSize(2000, 2000)).size(), QSize(800, 600));  // never enlarged
  }

  void jpegQualityChangesTheFile() {
    const QImage image = Filled(64, 64, QColor(10, 200, 30));
    QImage noisy = image;
    // A varied pixel pattern is used so that the quality setting changes how much detail is kept.
    // The size comparison below depends on that.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) noisy.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, y * 4, x * 4));
    const std::string low = EncodeJpeg(noisy, 5), high = EncodeJpeg(noisy, 100);
    QVERIFY(low.size() < high.size());
    QCOMPARE(DecodeJpeg(low).size(), QSize(64, 64));
    QCOMPARE(DecodeJpeg(EncodeJpeg(image, 0)).size(), QSize(64, 64));  // quality clamped to 1
  }

  // Cut files and garbage give a null picture or a whole one, never a crash or a hang.
  void damagedFilesGiveNoPicture() {
    const std::string files[] = {Bmp(Filled(40, 30, Qt::red)), EncodeJpeg(Filled(40, 30, Qt::red), 80),
                                 MakeWmf(200, 100, 96, 0xFF), MakeEmf(200, 100, 0xFF)};
    for (const std::string& file : files)
      for (std::size_t cut : {std::size_t(1), std::size_t(20), file.size() / 2, file.size() - 1}) {
        const Picture p = Picture::FromBytes(std::string_view(file).substr(0, cut));
        // A damaged file may still be accepted, but only with a non-empty size.
        if (!p.IsNull()) QVERIFY(!p.NaturalSize().isEmpty());
      }
    std::string emfHeaderOnly = MakeEmf(200, 100, 0xFF).substr(0, 88);
    QVERIFY(Picture::FromBytes(emfHeaderOnly).IsNull() || !Picture::FromBytes(emfHeaderOnly).NaturalSize().isEmpty());
    QVERIFY(Picture::FromBytes("GIF89a").IsNull());
    QVERIFY(Picture::FromBytes("").IsNull());
    std::string hugeWmf = MakeWmf(200, 100, 96, 0xFF);
    hugeWmf[10] = '\xFF';  // right edge 0x7FFF units at 1 unit per inch
    hugeWmf[11] = '\x7F';
    hugeWmf[14] = 1;
    // The header bytes are edited to claim a huge extent. The test expects the reported width to
    // stay within 32767.
    QVERIFY(Picture::FromBytes(hugeWmf).NaturalSize().width() <= 32767);
  }

  void readsOnlyRegularFiles() {
    QTemporaryDir dir;
    // A missing path and a directory both give an empty optional.
    QVERIFY(!ReadPictureFile((dir.path() + "/missing.jpg").toStdString()));
    QVERIFY(!ReadPictureFile(dir.path().toStdString()));
    QFile file(dir.path() + "/card.bmp");
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string bmp = Bmp(Filled(4, 4, Qt::red));
    file.write(bmp.data(), qint64(bmp.size()));
    file.close();
    // A regular file comes back byte for byte.
    QCOMPARE(ReadPictureFile(file.fileName().toStdString()).value_or(""), bmp);
  }

  void isolatedWorkThatFailsGivesNothing() {
    QCOMPARE(RunIsolated([] { return std::optional<std::string>("svg"); }).value_or(""), std::string("svg"));
    // An empty result from the work, an abort and a run that outlasts its limits all give an empty
    // optional.
    QVERIFY(!RunIsolated([] { return std::optional<std::string>(); }));
    QVERIFY(!RunIsolated([]() -> std::optional<std::string> { std::abort(); }));
    QVERIFY(!RunIsolated(
        []() -> std::optional<std::string> {
          std::this_thread::sleep_for(std::chrono::seconds(30));
          return "late";
        },
        {200, 1024}));
    // A 5000-character answer under the limits {5000, 1024} gives nothing as well.
    QVERIFY(!RunIsolated([] { return std::optional<std::string>(std::string(5000, 'x')); }, {5000, 1024}));
  }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
