// The Qt side of printing: stored Windows values mapped to Qt's, pictures decoded, and a
// display list painted where its operations say.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "printing/DisplayList.h"
#include "printing/ui/paint/DisplayListPainter.h"
#include "platform/picture/JpegCodec.h"
#include "printing/ui/paint/QtPrintStyle.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "support/PictureFixtures.h"
#include "text/Cp932Convert.h"

using namespace zurozi::printing;

class QtPaintTest : public QObject {
  Q_OBJECT
 private slots:
  void colours() {
    // ToQColor reads values as 0x00BBGGRR, so 0x0000FF is red, and 0xFF8000 gives red 0, green
    // 0x80 = 128 and blue 0xFF. The two values with the top bit set map to white and black.
    QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(ToQColor(0xFF8000), QColor(0, 128, 255));
    QCOMPARE(ToQColor(0x80000005), QColor(Qt::white));  // clWindow
    QCOMPARE(ToQColor(0x80000008), QColor(Qt::black));  // clWindowText
  }

  void pens() {
    // A zero-width pen becomes cosmetic, drawn one device pixel wide at any scale. The dash style
    // maps to Qt::DashLine and keeps its width of 8, and PenClear gives NoPen.
    const QPen thinnest = ToQPen({0, 0, PenSolid, 4});
    QVERIFY(thinnest.isCosmetic());
    const QPen dashed = ToQPen({0x00FF00, 8, PenDash, 4});
    QCOMPARE(dashed.style(), Qt::DashLine);
    QCOMPARE(dashed.widthF(), 8.0);
    QCOMPARE(ToQPen({0, 4, PenClear, 4}).style(), Qt::NoPen);
  }

  void faces() {
    // FaceFamilies takes CP932 names, so the UTF-8 literals are converted first. MS face names, in
    // full-width or ASCII spelling, map to IPA fonts. Other names come first unchanged, with
    // IPAGothic last in the list.
    auto face = [](const char* utf8) { return FaceFamilies(zurozi::text::Utf8ToCp932(utf8)).first(); };
    QCOMPARE(face("ＭＳ ゴシック"), QString("IPAGothic"));
    QCOMPARE(face("ＭＳ Ｐゴシック"), QString("IPAPGothic"));
    QCOMPARE(face("ＭＳ 明朝"), QString("IPAMincho"));
    QCOMPARE(face("MS PMincho"), QString("IPAPMincho"));
    QCOMPARE(face("Arial"), QString("Arial"));
    QCOMPARE(FaceFamilies("Arial").last(), QString("IPAGothic"));
    // The first field and the 384 resolution together give a pixel size of 64. The flags set bold
    // and underline only.
    const QFont big = ToQFont({128, "Arial", 12, 0, 0, FontBold | FontUnderline}, 384);
    QCOMPARE(big.pixelSize(), 64);
    QVERIFY(big.bold() && big.underline() && !big.italic());
  }

  void measuresJapaneseText() {
    QtTextMeasurer measurer;
    const PrnFont font;
    // A default PrnFont is used. Two identical characters measuring exactly twice one shows the
    // widths simply add up.
    const TextExtent one = measurer.Measure(font, zurozi::text::Utf8ToCp932("あ"));
    const TextExtent two = measurer.Measure(font, zurozi::text::Utf8ToCp932("ああ"));
    QVERIFY(one.width > 0 && one.height > 0);
    QCOMPARE(two.width, one.width * 2);
  }

  void jpegThroughLibjpeg() {
    QImage red(32, 16, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The fixture JPEG is written by Qt, and the test is skipped where Qt cannot write JPEG. Lossy
    // compression is why the channel checks allow a tolerance of 8.
    if (!red.save(&buffer, "JPEG")) QSKIP("Qt has no JPEG writer to make the fixture");
    const QImage decoded = zurozi::picture::DecodeJpeg(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(decoded.size(), QSize(32, 16));
    QVERIFY(qAbs(QColor(decoded.pixel(5, 5)).red() - 255) < 8);
    QVERIFY(QColor(decoded.pixel(5, 5)).green() < 8);
    // Truncated bytes give what libjpeg recovers (the rest filled in), garbage a null image.
    const QImage truncated = zurozi::picture::DecodeJpeg(std::string_view(bytes.constData(), bytes.size() / 3));
    // Only a third of the bytes is given. Either result is accepted: a null image, or the full
    // 32x16 size.
    QVERIFY(truncated.isNull() || truncated.size() == QSize(32, 16));
    // Malformed bytes give a null image.
    QVERIFY(zurozi::picture::DecodeJpeg("\xFF\xD8garbage").isNull());
    // A metafile picture built from just these two strings decodes to a null picture.
    const TPrnPicture metafile{"TMetafile", "EMF"};
    QVERIFY(DecodePicture(metafile).IsNull());
  }

  // A metafile on a layout (stored as "TMetafile": a 32-bit length and the file's bytes) is
  // drawn where the holder stands, as an EMF or a WMF.
  void metafilesDrawnWhereTheirHoldersStand() {
    // Colours use the same 0x00BBGGRR form, so 0xFF0000 draws blue and 0x00FF00 green. Pixel
    // (100,50) is the centre of the first holder (0..200 by 0..100), (300,225) is the centre of
    // the second, and (100,200) lies in neither.
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    DisplayList doc;
    doc.BeginDoc();
    doc.StretchDraw({0, 0, 200, 100}, std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes(
                                          "TMetafile", zurozi::testing::MakeEmf(100, 50, 0xFF0000))));
    doc.StretchDraw({200, 150, 400, 300}, std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes(
                                              "TMetafile", zurozi::testing::MakeWmf(100, 50, 96, 0x00FF00))));
    QPainter painter(&page);
    // Passing kCanvasPerInch as the device resolution makes one canvas unit one pixel on this
    // image.
    DisplayListPainter().PaintPage(painter, doc.Pages()[0], kCanvasPerInch);
    painter.end();
    QCOMPARE(QColor(page.pixel(100, 50)), QColor(0, 0, 255));     // EMF's blue rectangle
    QCOMPARE(QColor(page.pixel(5, 5)), QColor(Qt::white));        // inside the frame's margin
    QCOMPARE(QColor(page.pixel(300, 225)), QColor(0, 255, 0));    // WMF's green one
    QCOMPARE(QColor(page.pixel(100, 200)), QColor(Qt::white));    // nothing outside the holders
  }

  void paintsWhereTheOperationsSay() {
    // One canvas unit per device pixel: a 384-dpi image.
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    DisplayList doc;
    doc.BeginDoc();
    // Colour 0x0000FF is red, so the line at y=100 shows red at (200,100), while (200,50) above it
    // stays white.
    doc.SetPen({0x0000FF, 4, PenSolid, 4});
    doc.MoveTo({10, 100});
    doc.LineTo({390, 100});
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(blue.save(&buffer, "BMP"));
    // The 4x4 blue bitmap is stretched over 200..300 by 200..280, so (250,240) lands inside it.
    doc.StretchDraw({200, 200, 300, 280}, std::make_shared<TPrnPicture>(
                                              TPrnPicture::FromFileBytes("TBitmap", bmp.toStdString())));
    doc.SetFont(PrnFont{}, kCanvasPerInch);
    // The rectangle 10,150 to 40,250 is the text's clip cell, which the inked counts below probe
    // on both sides of x=40.
    doc.TextOut({10, 150}, zurozi::text::Utf8ToCp932("交信"), CanvasRect{10, 150, 40, 250});
    QPainter painter(&page);
    DisplayListPainter().PaintPage(painter, doc.Pages()[0], kCanvasPerInch);
    painter.end();
    QCOMPARE(QColor(page.pixel(200, 100)), QColor(255, 0, 0));
    QCOMPARE(QColor(page.pixel(200, 50)), QColor(Qt::white));
    QCOMPARE(QColor(page.pixel(250, 240)), QColor(0, 0, 255));
    // Counts pixels with lightness under 128 in columns x0 to x1-1 and rows 150 to 249, the cell's
    // height.
    auto inked = [&](int x0, int x1) {
      int n = 0;
      for (int x = x0; x < x1; ++x)
        for (int y = 150; y < 250; ++y) n += QColor(page.pixel(x, y)).lightness() < 128;
      return n;
    };
    QVERIFY(inked(10, 40) > 0);   // the text starts in its cell
    QCOMPARE(inked(41, 200), 0);  // and is clipped at its right edge
  }
};

QTEST_MAIN(QtPaintTest)
#include "QtPaintTest.moc"
