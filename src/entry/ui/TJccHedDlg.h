// The place-name initial "地名（全角かな）": one field of one full-width character (2 bytes)
// with the input method open, for the Wkd/Cfm check by place name. Created once and reused;
// it keeps the last text.
#pragma once

#include <optional>
#include <string>

#include "entry/ui/SmallInputDlg.h"

class QLineEdit;

namespace zurozi::ui {

class TJccHedDlg : public SmallInputDlg {
  Q_OBJECT

 public:
  explicit TJccHedDlg(QWidget* parent = nullptr);

  // Shows the dialog; the text of the field on OK.
  std::optional<std::string> AskInitial();

  QLineEdit* Edit1;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zurozi::ui
