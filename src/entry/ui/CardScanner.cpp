/*
 * Scans card images: device search and page scans run on a worker thread behind an
 * application-modal progress box, and the operator's choices go through three replaceable function
 * members set up in the constructor. ChooseDevice stores the chosen device's name in the settings,
 * and Acquire scans from that name. Acquire then shows the image in the check window and loops
 * over the save dialog until a supported, Shift-JIS-representable path is written or the operator
 * cancels. Each failure is told through the prompter and yields no path.
 */
#include "entry/ui/CardScanner.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

#include "common/AtomicFile.h"
#include "common/Interaction.h"
#include "common/ZError.h"
#include "entry/CardEdits.h"
#include "entry/ScanSaveName.h"
#include "entry/ui/TImageView.h"
#include "platform/QtText.h"
#include "platform/picture/JpegCodec.h"
#include "platform/picture/Picture.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"
#include "widgets/FileTypes.h"

namespace zurozi::ui {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs `work` on a thread of its own while the user-interface thread keeps drawing; the
// progress box shows `percent` and its Cancel sets `cancel`.
void RunWithProgress(QWidget* parent, const QString& label, const std::function<void()>& work,
                     std::atomic<bool>& cancel, const std::atomic<int>* percent) {
  // Set by the worker after the work returns; the poll timer reads it to end the local loop.
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
  });
  // Without a percentage the maximum is 0, which makes Qt show a busy indicator instead of a bar.
  QProgressDialog box(label, U("ｷｬﾝｾﾙ"), 0, percent ? 100 : 0, parent);
  box.setWindowTitle(U("REZEZA98"));
  box.setWindowModality(Qt::ApplicationModal);
  // Shown at once: while the work runs nothing else of the program may be clicked.
  box.setMinimumDuration(0);
  // With auto reset and close off, a value reaching 100 does not hide the box while the work is
  // still finishing.
  box.setAutoClose(false);
  box.setAutoReset(false);
  // Cancel only raises the flag; the work must read it to stop, and the box stays until the work
  // returns.
  QObject::connect(&box, &QProgressDialog::canceled, [&cancel] { cancel = true; });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (percent) box.setValue(*percent);
    if (done) loop.quit();
  });
  poll.start(30);
  box.show();
  // The loop is skipped when the work is already done; otherwise the 30 ms poll quits it. The join
  // keeps the locals the worker captured by reference alive until it has finished.
  if (!done) loop.exec();
  worker.join();
}

}  // namespace

CardScanner::CardScanner(QWidget* parent, Prompter& prompter, TSettings& settings, QString iniPath)
    : parent_(parent), prompter_(prompter), settings_(settings), iniPath_(std::move(iniPath)) {
  chooseDevice = [this](const std::vector<ScanDeviceInfo>& devices, int current) -> std::optional<int> {
    QStringList items;
    for (const ScanDeviceInfo& d : devices)
      items << QString::fromStdString(d.name) + QStringLiteral("  ") + QString::fromStdString(d.description);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent_, U("TWAIN装置の選択"), U("装置:"), items,
                                                 std::max(current, 0), false, &ok);
    if (!ok) return std::nullopt;
    // The chosen text is mapped back to its index; two devices with identical text map to the
    // first.
    return static_cast<int>(items.indexOf(chosen));
  };
  saveDialog = [this]() -> std::optional<std::pair<std::string, int>> {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList types = FileTypes("JPEGﾌｧｲﾙ(*.jpg)|*.jpg|ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp");
    dialog.setNameFilters(types);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The type by its mask: with the details hidden Qt may name the type by its description.
    const int fileType = dialog.selectedNameFilter().contains(QStringLiteral("*.bmp")) ? 2 : 1;
    return std::pair{ToPath(dialog.selectedFiles().first()), fileType};
  };
  checkImage = [this](const QImage& image) -> std::optional<int> {
    TImageView view(iniPath_, parent_);
    if (!view.Check(image)) return std::nullopt;
    return view.JpegQuality();
  };
}

void CardScanner::ChooseDevice() {
  std::string error;
  std::vector<ScanDeviceInfo> devices;
  std::atomic<bool> cancel{false};
  RunWithProgress(parent_, U("TWAIN装置を探しています..."),
                  [&] { devices = SaneScanner::Devices(error); }, cancel, nullptr);
  if (devices.empty()) {
    prompter_.message(MsgType::Error, MsgButtons::Ok,
                      error.empty() ? SJ("TWAIN装置が見つかりません。")
                                    : SJ("TWAIN装置を探せません（") + text::Utf8ToCp932(error) + SJ("）。"));
    return;
  }
  int current = -1;
  // current stays -1 when the stored name is not listed; with repeated names the last match wins.
  for (std::size_t i = 0; i < devices.size(); ++i)
    if (devices[i].name == settings_.ScanDevice) current = static_cast<int>(i);
  if (const std::optional<int> chosen = chooseDevice(devices, current))
    if (*chosen >= 0 && static_cast<std::size_t>(*chosen) < devices.size())
      settings_.ScanDevice = devices[static_cast<std::size_t>(*chosen)].name;
}

ScanResult CardScanner::ScanOffThread() {
  ScanResult result;
  std::atomic<bool> cancel{false};
  std::atomic<int> percent{0};
  // Copied before the worker starts, so the thread reads a local string rather than the settings.
  const std::string device = settings_.ScanDevice;
  RunWithProgress(
      parent_, U("TWAIN装置から読み取っています..."),
      [&] { result = SaneScanner::ScanPage(device, cancel, [&percent](int p) { percent = p; }); },
      cancel, &percent);
  return result;
}

std::optional<std::string> CardScanner::Acquire() {
  const ScanResult scan = ScanOffThread();
  // A cancelled scan ends silently; the other failures are told in this order: no device, error
  // text, empty image.
  if (scan.cancelled) return std::nullopt;
  if (scan.noDevice) {
    prompter_.message(MsgType::Error, MsgButtons::Ok, SJ("TWAIN装置が見つかりません。"));
    return std::nullopt;
  }
  if (!scan.error.empty()) {
    prompter_.message(MsgType::Error, MsgButtons::Ok,
                      SJ("TWAIN装置から読み取れません（") + text::Utf8ToCp932(scan.error) + SJ("）。"));
    return std::nullopt;
  }
  if (scan.image.isNull() || scan.image.width() * scan.image.height() == 0) {
    prompter_.message(MsgType::Information, MsgButtons::Ok,
                      SJ("TWAIN装置からの読み取りデータがありません。"));
    return std::nullopt;
  }
  const std::optional<int> quality = checkImage(scan.image);
  if (!quality) return std::nullopt;
  // Each rejected choice (unsupported type, a path without a Shift-JIS form, a failed write) is
  // told and the save dialog opens again; only cancelling it ends without a path.
  for (;;) {
    const auto chosen = saveDialog();
    if (!chosen) return std::nullopt;
    const ScanSaveName name = ScanSaveNameOf(chosen->first, chosen->second);
    if (name.kind == ScanFileKind::Unsupported) {
      prompter_.message(MsgType::Error, MsgButtons::Ok, SJ("サポートしてないファイル形式です。"));
      continue;
    }
    // The record keeps the path as Shift-JIS text: a path that has no such form is refused
    // before anything is written.
    if (!text::FitsCp932(name.path)) {
      prompter_.message(MsgType::Error, MsgButtons::Ok, CardEdits::NotShiftJisMessage(name.path));
      continue;
    }
    // The quality from the check window is used for JPEG only.
    const std::string bytes = name.kind == ScanFileKind::Jpeg ? picture::EncodeJpeg(scan.image, *quality)
                                                              : picture::EncodeBitmap(scan.image);
    try {
      WriteFileAtomically(name.path, bytes);
    } catch (const ZError& e) {
      prompter_.message(MsgType::Error, MsgButtons::Ok, e.what());
      continue;
    }
    return name.path;
  }
}

}  // namespace zurozi::ui
