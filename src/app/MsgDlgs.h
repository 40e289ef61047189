// The wait box: one line of text in a small window without buttons, shown while a list is
// read, written or filled. It does not block the program; the caller hides it.
#pragma once

#include <QDialog>

#include "common/Interaction.h"

class QLabel;

namespace zurozi::ui {

class TMsgDlg : public QDialog, public WaitBox {
  Q_OBJECT
 public:
  explicit TMsgDlg(QWidget* parent = nullptr);

  // Caption and text; a text wider than the panel widens the panel to fit.
  void Show(const QString& caption, const QString& text);
  // The core's wait box: the application's title as caption.
  void show(const std::string& text) override;
  void hide() override;

  QString Text() const;
  int PanelWidth() const;

 private:
  QLabel* panel_;
};

}  // namespace zurozi::ui
