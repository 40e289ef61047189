// The input with a history: a label and a combo box whose list is the caller's history, for
// the searches by call sign ("ｺｰﾙｻｲﾝによる検索") and by date ("交信日による検索"). Typed keys
// pass the kana-lock translation and become upper case. Created once and reused.
#pragma once

#include <string>
#include <vector>

#include "entry/ui/SmallInputDlg.h"

class QComboBox;
class QLabel;

namespace zurozi::ui {

class TCallDateInput : public SmallInputDlg {
  Q_OBJECT

 public:
  explicit TCallDateInput(QWidget* parent = nullptr);

  // Shows the dialog with this caption and label, the history as the combo's list, at most
  // maxBytes bytes of text and `value` preset. On OK `value` is the text entered and the
  // history has it on top (each text listed once, at most 20), and the result is true.
  // Cancel changes nothing.
  bool AskWithHistory(const std::string& caption, const std::string& label,
                      std::vector<std::string>& history, int maxBytes, std::string& value);

  QLabel* Label1;
  QComboBox* ComboBox1;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zurozi::ui
