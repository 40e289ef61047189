// The main window's status bar: the first panel (right-aligned, at least 160 pixels and as
// wide as its text needs in the current font) shows the count of contacts whose card is not
// yet issued; the second takes the rest and shows the hint of
// the menu item or control under the mouse and the short notices of the commands, which put
// the previous text back when they end.
#pragma once

#include <QStatusBar>
#include <string>

#include "common/Interaction.h"

class QLabel;

namespace zurozi::ui {

class MainStatusBar : public QStatusBar, public StatusPanel {
  Q_OBJECT
 public:
  // The first panel's width at the least; a larger font widens it.
  static constexpr int kCounterWidth = 160;

  explicit MainStatusBar(QWidget* parent = nullptr);

  // First panel: "ｶｰﾄﾞ未発行:%6d件".
  void ShowCardCounter(int count);
  QString CounterText() const;
  int CounterWidth() const;
  QString HintText() const;
  void ShowHint(const QString& hint);

  // The second panel as the core's status panel (CP932 texts).
  void set(const std::string& text) override;
  std::string text() const override;
  void save() override;
  void restore() override;

 private:
  QLabel* counter_;
  QLabel* hint_;
  QString saved_;
};

}  // namespace zurozi::ui
