// Scanning a card with SANE's own "test" backend (configured in a folder of the test's own):
// choosing the device, the scan reaching the check window, and saving it as JPEG at the
// quality chosen or as BMP under the rules of the save dialog; failures add nothing.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <deque>

#include "entry/ui/CardScanner.h"
#include "entry/ui/TImageView.h"
#include "platform/picture/JpegCodec.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/ui/ShellHarness.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// SANE reads its configuration folder once per process: every test here uses this one.
TempDir& SaneFolder() {
  // Created once and kept for the whole process, so SANE_CONFIG_DIR stays valid for every test.
  static TempDir dir;
  return dir;
}

// Scan bench: a scanner with a fake prompter and settings, and an INI path in a temp folder. The
// check window is replaced by a callback that keeps the image and returns quality 30. The save
// dialog pops scripted (path, type) pairs and gives nullopt once the queue is empty.
struct ScanBench {
  TempDir dir;
  FakePrompter prompter;
  TSettings settings;
  // dir, prompter and settings are declared above scanner, so they are built before it takes them.
  CardScanner scanner{nullptr, prompter, settings, QString::fromStdString(dir / "JA1ZZZ.INI")};
  // In these tests type 1 saved "scan" as scan.jpg and type 2 as scan.bmp.
  std::deque<std::optional<std::pair<std::string, int>>> saves;
  QImage checked;

  ScanBench() {
    scanner.checkImage = [this](const QImage& image) -> std::optional<int> {
      checked = image;
      return 30;
    };
    scanner.saveDialog = [this]() -> std::optional<std::pair<std::string, int>> {
      if (saves.empty()) return std::nullopt;
      auto s = saves.front();
      saves.pop_front();
      return s;
    };
  }
};

// Returns an empty string when the file cannot be opened.
std::string ReadAll(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

}  // namespace

class CardScannerTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests. It configures SANE's test backend with two 8-bit colour devices at
  // 50 dpi and points SANE_CONFIG_DIR at that folder before any scan.
  void initTestCase() {
    WriteFile(SaneFolder() / "dll.conf", "test\n");
    WriteFile(SaneFolder() / "test.conf",
              "number_of_devices 2\nmode Color\ndepth 8\nresolution 50\n"
              "test-picture \"Color pattern\"\n");
    setenv("SANE_CONFIG_DIR", SaneFolder().path().c_str(), 1);
  }

  // No device is set, so the chooser is called with current -1. It picks index 1, which is stored
  // as "test:1".
  void ChoosesAmongTheDevices() {
    ScanBench b;
    std::vector<std::string> offered;
    b.scanner.chooseDevice = [&](const std::vector<ScanDeviceInfo>& devices, int current) {
      for (const auto& d : devices) offered.push_back(d.name);
      return current == -1 ? std::optional<int>(1) : std::nullopt;
    };
    b.scanner.ChooseDevice();
    QCOMPARE(offered, (std::vector<std::string>{"test:0", "test:1"}));
    QCOMPARE(b.settings.ScanDevice, std::string("test:1"));
  }

  // The save path gets ".jpg" added. The bytes equal the scanned image re-encoded at the quality
  // the check window returned.
  void ScanSavedAsJpegAtTheQualityChosen() {
    ScanBench b;
    b.settings.ScanDevice = "test:0";
    b.saves = {std::pair{b.dir / "scan", 1}};
    const auto saved = b.scanner.Acquire();
    QCOMPARE(saved.value_or(""), b.dir / "scan.jpg");
    QVERIFY(!b.checked.isNull() && b.checked.width() > 50 && b.checked.height() > 50);
    const std::string bytes = ReadAll(*saved);
    QCOMPARE(picture::JpegSize(bytes), b.checked.size());
    QCOMPARE(bytes, picture::EncodeJpeg(b.checked, 30));  // the quality of the check window
    QVERIFY(b.prompter.shown.empty());
  }

  // scan.png is refused as an unsupported format and the second name gets a message naming シフトJIS.
  // The third save writes scan.bmp. BMP is lossless, so one pixel can be compared exactly.
  void ScanSavedAsBitmapAfterAnUnsupportedName() {
    ScanBench b;
    b.saves = {std::pair{b.dir / "scan.png", 1}, std::pair{b.dir / "\xC3\xA9t\xC3\xA9", 2},
               std::pair{b.dir / "scan", 2}};
    const auto saved = b.scanner.Acquire();
    QCOMPARE(saved.value_or(""), b.dir / "scan.bmp");
    const auto shown = b.prompter.ShownUtf8();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0], std::string("サポートしてないファイル形式です。"));
    QVERIFY(shown[1].find("シフトJIS") != std::string::npos);
    QVERIFY(!QFile::exists(QString::fromStdString(b.dir / "scan.png")));
    QImage back(QString::fromStdString(*saved));
    QCOMPARE(back.size(), b.checked.size());
    QCOMPARE(back.pixelColor(10, 10), b.checked.pixelColor(10, 10));
  }

  // An unknown device gives exactly one Error and never reaches the check window.
  void FailuresAddNothing() {
    ScanBench b;
    b.settings.ScanDevice = "nosuch:0";
    QVERIFY(!b.scanner.Acquire());
    QCOMPARE(b.prompter.shown.size(), std::size_t(1));
    QCOMPARE(b.prompter.shown.back().type, MsgType::Error);
    QVERIFY(b.checked.isNull());

    // A cancel in the check window, and then a cancel in the save dialog (the saves queue is
    // empty), each return nothing and add no messages.
    b.settings.ScanDevice = "test:0";  // Cancel in the check window, then in the save dialog
    b.scanner.checkImage = [](const QImage&) { return std::optional<int>(); };
    QVERIFY(!b.scanner.Acquire());
    b.scanner.checkImage = [](const QImage&) { return std::optional<int>(80); };
    QVERIFY(!b.scanner.Acquire());
    QCOMPARE(b.prompter.shown.size(), std::size_t(1));
  }

  // The check window keeps the quality chosen for the next scan.
  void CheckWindowRemembersItsQuality() {
    // The view starts at quality 80. Choosing 55 and clicking Save makes Check return true and
    // stores 55 under ImageView/JpegQuality by the time the view is gone. A second view reads 55
    // back, and rejecting it makes Check return false.
    TempDir dir;
    const QString ini = QString::fromStdString(dir / "JA1ZZZ.INI");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    {
      TImageView view(ini);
      OnNextModal([&](QWidget*) {
        QCOMPARE(view.SpinEdit_JpegQuality()->value(), 80);
        QCOMPARE(view.Picture()->size(), QSize(300, 200));
        view.SpinEdit_JpegQuality()->setValue(55);
        QTest::mouseClick(view.SaveButton(), Qt::LeftButton);
      });
      QVERIFY(view.Check(image));
      QCOMPARE(view.JpegQuality(), 55);
    }
    QCOMPARE(ProfileFile(dir / "JA1ZZZ.INI").ReadInteger("ImageView", "JpegQuality", 0), 55);
    TImageView again(ini);
    OnNextModal([&](QWidget*) {
      QCOMPARE(again.SpinEdit_JpegQuality()->value(), 55);
      again.reject();
    });
    QVERIFY(!again.Check(image));
  }
};

QTEST_MAIN(CardScannerTest)
#include "CardScannerTest.moc"
