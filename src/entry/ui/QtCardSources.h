// Where the image page's pictures come from, with Qt's dialogs: the open dialog of picture
// files ("すべてのﾌｧｲﾙ (*.bmp;*.emf;*.wmf;*.jpg)" and one type per kind), starting in the
// folder it chose last, and the scanner.
#pragma once

#include <functional>

#include "entry/CardEdits.h"
#include "widgets/DialogFolder.h"

class QWidget;

namespace zurozi::ui {

class QtCardSources : public CardSources {
 public:
  // `scan` scans one page and saves it, giving the file saved (see CardScanner).
  QtCardSources(QWidget* parent, std::function<std::optional<std::string>()> scan)
      : parent_(parent), scan_(std::move(scan)) {}

  std::optional<std::string> ChooseFile(const std::string& preset) override;
  std::optional<std::string> Scan() override { return scan_ ? scan_() : std::nullopt; }

 private:
  QWidget* parent_;
  std::function<std::optional<std::string>()> scan_;
  DialogFolder folder_;
};

}  // namespace zurozi::ui
