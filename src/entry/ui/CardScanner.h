// The image page's scanner: "TWAIN装置の選択" chooses among the SANE devices (the choice is
// kept in the settings), "TWAIN装置から追加" scans one page off the user-interface thread under
// a progress box that can cancel it, shows it in the check window (TImageView) and saves it
// as JPEG at the quality chosen there, or as BMP, atomically. No scanner, a scan that fails
// or an empty one is told, and nothing is saved.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SaneScanner.h"

class QWidget;

namespace zurozi {
class Prompter;
class TSettings;
}  // namespace zurozi

namespace zurozi::ui {

class CardScanner {
 public:
  CardScanner(QWidget* parent, Prompter& prompter, TSettings& settings, QString iniPath);

  // "TWAIN装置の選択".
  void ChooseDevice();
  // "TWAIN装置から追加": the path (UTF-8) the scan was saved to, or nothing.
  std::optional<std::string> Acquire();

  // The operator's dialogs, replaceable by a test: the device list (the index chosen, or
  // nothing), the save dialog (the path and the file type, 1 JPEG or 2 bitmap), and the check
  // window (the quality to save with, or nothing for Cancel).
  std::function<std::optional<int>(const std::vector<ScanDeviceInfo>&, int current)> chooseDevice;
  std::function<std::optional<std::pair<std::string, int>>()> saveDialog;
  std::function<std::optional<int>(const QImage&)> checkImage;

 private:
  ScanResult ScanOffThread();
  bool Save(const QImage& image, int quality);

  QWidget* parent_;
  Prompter& prompter_;
  TSettings& settings_;
  QString iniPath_;
};

}  // namespace zurozi::ui
