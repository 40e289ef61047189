// The event-sound player: only WAV files are handed to the player, a sound that is playing
// is never cut off, and every refusal is reported.
#include <QSignalSpy>
#include <QTest>

#include "platform/WavPlayer.h"
#include "support/TempDir.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

// The smallest WAV file: a RIFF header with an empty data chunk.
std::string TinyWav() {
  std::string wav = "RIFF";
  wav += std::string("\x24\x00\x00\x00", 4);
  wav += "WAVEfmt ";
  wav += std::string("\x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00", 20);
  wav += "data";
  wav += std::string(4, '\0');
  return wav;
}

// A player whose sound lasts until the test lets it end by creating the gate file; the
// file's path is the shell's $1.
ui::WavPlayer GatedPlayer(const std::string& gate) {
  const QString script = QStringLiteral("while [ ! -e '%1' ]; do sleep 0.01; done")
                             .arg(QString::fromStdString(gate));
  return ui::WavPlayer(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh")});
}

}  // namespace

class WavPlayerTest : public QObject {
  Q_OBJECT
 private slots:
  void RefusesWhatIsNotAWavFile();
  void NeverCutsOffASoundThatIsPlaying();
  void ReportsAPlayerThatCannotStart();
};

void WavPlayerTest::RefusesWhatIsNotAWavFile() {
  TempDir dir;
  WriteFile(dir / "text.wav", "this is not a sound");
  WriteFile(dir / "short.wav", "RIFF");
  auto player = GatedPlayer(dir / "gate");
  for (const char* name : {"text.wav", "short.wav", "missing.wav"}) {
    QVERIFY2(!player.Start(dir / name), name);
    QVERIFY(!player.Playing());
  }
}

void WavPlayerTest::NeverCutsOffASoundThatIsPlaying() {
  TempDir dir;
  WriteFile(dir / "a.wav", TinyWav());
  WriteFile(dir / "b.wav", TinyWav());
  auto player = GatedPlayer(dir / "gate");
  QVERIFY(player.Start(dir / "a.wav"));
  QVERIFY(player.Playing());
  QVERIFY(!player.Start(dir / "b.wav"));  // refused, the first one plays on
  QVERIFY(player.Playing());
  WriteFile(dir / "gate", "");  // the first sound ends now
  QTRY_VERIFY_WITH_TIMEOUT(!player.Playing(), 5000);
  QVERIFY(player.Start(dir / "b.wav"));
}

void WavPlayerTest::ReportsAPlayerThatCannotStart() {
  TempDir dir;
  WriteFile(dir / "a.wav", TinyWav());
  ui::WavPlayer player(QString::fromStdString(dir / "no-such-player"), {});
  QVERIFY(!player.Start(dir / "a.wav"));
  QVERIFY(!player.Playing());
}

QTEST_MAIN(WavPlayerTest)
#include "WavPlayerTest.moc"
