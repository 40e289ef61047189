// The operator's answers through the standard message box and input box.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/Interaction.h"

namespace zurozi::ui {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  Answer message(MsgType type, MsgButtons buttons, const std::string& text) override;
  std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                   const std::string& text) override;

  // The message's line breaks ("\r\n" or a lone "\r") as Qt shows them, and its numbers
  // kept on one line with their counters.
  static QString DisplayText(const std::string& cp932);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace zurozi::ui
