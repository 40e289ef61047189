// Scanning over SANE, where the program once used a TWAIN source: the devices there are, and
// one page scanned from one of them into an image. Both calls block (a network scanner may
// take seconds to answer): they are meant to run off the user-interface thread.
#pragma once

#include <QImage>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace zurozi::ui {

struct ScanDeviceInfo {
  std::string name;         // the device name SANE opens ("test:0", "epson2:net:...")
  std::string description;  // vendor, model and type, for the operator
};

struct ScanResult {
  QImage image;       // null when nothing was scanned
  std::string error;  // SANE's reason (UTF-8) when the scan failed; empty otherwise
  bool cancelled = false;
  bool noDevice = false;  // SANE knows no scanner at all
};

class SaneScanner {
 public:
  // The devices SANE finds; `error` gets SANE's reason when it cannot look.
  static std::vector<ScanDeviceInfo> Devices(std::string& error);
  // Scans one page from the device (the first one found when empty). `cancel` is watched
  // between reads; `progress` gets 0 to 100 as the page comes in when its height is known.
  static ScanResult ScanPage(const std::string& device, const std::atomic<bool>& cancel,
                             const std::function<void(int)>& progress);
};

}  // namespace zurozi::ui
