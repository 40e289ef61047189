// The About box: the program's icon, name, version, copyright and contact lines.
#pragma once

#include <QDialog>

class QLabel;

namespace zurozi::ui {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:

  explicit TAboutBox(QWidget* parent = nullptr);

  QString VersionText() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* version_;
};

}  // namespace zurozi::ui
