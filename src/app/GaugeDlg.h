// The progress box every long file or list operation drives: a caption line and a bar that
// moves in twenty equal steps over the range given to start, whatever the caller counts in.
#pragma once

#include <QDialog>

#include "common/Interaction.h"

class QLabel;
class QProgressBar;

namespace zurozi::ui {

class TGaugeBox : public QDialog, public Progress {
  Q_OBJECT
 public:
  explicit TGaugeBox(QWidget* parent = nullptr);

  void start(const std::string& caption, int min, int max) override;
  // At most one step of 5 per call, and only when pos has passed the next threshold.
  void progress(int pos) override;
  void hide() override;

  int Position() const;
  QString Caption() const;

 private:
  void ShowNow();

  QLabel* label_;
  QProgressBar* bar_;
  int max_ = 0;
  int threshold_ = 0;
  int step_ = 0;
};

}  // namespace zurozi::ui
