// The progress box every long file or list operation drives: a caption line and a bar that
// moves in twenty equal steps over the range given to start, whatever the caller counts in.
// A long print run may offer the operator a "中止" button: while it is offered the box is
// modal and keeps the program responsive, and the run asks whether it was pressed.
#pragma once

#include <QDialog>

#include "common/StoppableProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zurozi::ui {

class TGaugeBox : public QDialog, public StoppableProgress {
  Q_OBJECT
 public:
  explicit TGaugeBox(QWidget* parent = nullptr);

  void start(const std::string& caption, int min, int max) override;
  // At most one step of 5 per call, and only when pos has passed the next threshold.
  void progress(int pos) override;
  void hide() override;
  void offerStop() override;
  bool stopRequested() const override { return stopRequested_; }

  // Esc while a stop is offered stops the run (the box stays until the run hides it).
  void reject() override;

  int Position() const;
  QString Caption() const;

 private:
  void ShowNow();

  QLabel* label_;
  QProgressBar* bar_;
  QPushButton* stop_;
  bool stopOffered_ = false;
  bool stopRequested_ = false;
  qint64 lastEvents_ = 0;
  int max_ = 0;
  int threshold_ = 0;
  int step_ = 0;
};

}  // namespace zurozi::ui
