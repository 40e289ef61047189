// The area input "エリア入力", also the prefix input "ﾌﾟﾘﾌｨｯｸｽ入力": one field of at most 3
// characters with the input method closed, where a key typed with the kana lock on gives
// its ASCII character. Created once and reused.
#pragma once

#include <optional>
#include <string>

#include "entry/ui/SmallInputDlg.h"

class QLineEdit;

namespace zurozi::ui {

class TAreaInputDlg : public SmallInputDlg {
  Q_OBJECT

 public:
  explicit TAreaInputDlg(QWidget* parent = nullptr);

  // Shows the dialog with this caption and text, the whole text selected; the text on OK.
  std::optional<std::string> AskArea(const std::string& caption, const std::string& text);

  QLineEdit* Edit1;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zurozi::ui
