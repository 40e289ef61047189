// Fonts of the settings file on screen: Windows' Japanese faces drawn with the IPA faces,
// the stored name kept, the style bits and the Windows colour values.
#include <QTest>

#include "settings/ui/FontMapping.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::ui;

// Qt Test runs each private slot as one case; the moc file is included at the end for Q_OBJECT.
class FontMappingTest : public QObject {
  Q_OBJECT
 private slots:
  void WindowsFacesBecomeInstalledFaces();
  void StyleSizeAndColour();
};

void FontMappingTest::WindowsFacesBecomeInstalledFaces() {
  // Windows face names, in full-width or ASCII, map to an IPA face; a name already installed
  // passes through; an empty name falls back to IPAGothic.
  const std::pair<const char*, const char*> cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ 明朝", "IPAMincho"},
      {"IPAGothic", "IPAGothic"},     {"", "IPAGothic"},
  };
  for (const auto& [stored, installed] : cases)
    QCOMPARE(InstalledFace(QString::fromUtf8(stored)), QString::fromLatin1(installed));
  FontSpec spec;
  spec.Name = SJ("ＭＳ ゴシック");
  // ToQFont uses the same mapping, so a stored Windows name is drawn with the IPA face.
  QCOMPARE(ToQFont(spec).family(), QStringLiteral("IPAGothic"));
}

void FontMappingTest::StyleSizeAndColour() {
  FontSpec spec;
  spec.Name = "IPAGothic";
  spec.Size = 12;
  spec.Pitch = PitchFixed;
  spec.Style = FontBold | FontUnderline;
  const QFont font = ToQFont(spec);
  QCOMPARE(font.pointSize(), 12);
  QVERIFY(font.bold() && font.underline() && !font.italic() && !font.strikeOut());
  // The colour is passed on its own because a QFont holds none; the style bits, size and pitch
  // come back as set.
  const FontSpec back = ToFontSpec(font, 0x0000FF);
  QCOMPARE(back.Style, FontBold | FontUnderline);
  QCOMPARE(back.Size, 12);
  QCOMPARE(back.Pitch, int(PitchFixed));
  QPalette palette;
  QCOMPARE(FontColor(0x0000FF, palette), QColor(255, 0, 0));  // 0x00BBGGRR
  // The default colour value gives the palette's text colour instead of a fixed colour.
  QCOMPARE(FontColor(kDefaultFontColor, palette), palette.color(QPalette::WindowText));
}

QTEST_MAIN(FontMappingTest)
#include "FontMappingTest.moc"
