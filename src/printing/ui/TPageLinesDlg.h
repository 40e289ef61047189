// "印刷行数": the lines printed on one log sheet, from 1 to the rows that fit on the page
// below the grid's heading. Made once and reused.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace zurozi::ui {

class TPageLinesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPageLinesDlg(QWidget* parent = nullptr);

  // Shows the dialog with the current lines and the largest number allowed (set anew on
  // every use); the number after OK, nothing after Cancel.
  std::optional<int> Execute(int lines, int most);

  QLabel* Label_PageLine;
  QSpinBox* PageLine;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

}  // namespace zurozi::ui
