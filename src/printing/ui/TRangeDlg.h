// "出力範囲": the first and last record of the log to export or print, and optionally the
// largest number of records. Created once and reused; the print settings dialogs build on it.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace zurozi {
class Prompter;
}  // namespace zurozi

namespace zurozi::ui {

class TRangeDlg : public QDialog {
  Q_OBJECT

 public:
  // The prompter tells the operator why OK is refused.
  explicit TRangeDlg(Prompter& prompter, QWidget* parent = nullptr);

  // Shows the dialog modally over a log of recordCount QSOs; true when closed with OK. The
  // caller reads the controls afterwards.
  bool Execute(int recordCount, int helpContext);

  int RecordCount() const { return recordCount_; }
  int HelpContext() const { return helpContext_; }

  QLabel* Label_StartPos;
  QSpinBox* StartPos;
  QLabel* Label_EndPos;
  QSpinBox* EndPos;
  QCheckBox* Check_MaxItems;
  QLabel* Label_MaxItems;
  QSpinBox* SpinEdit_MaxItems;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* BitBtn2;

 signals:
  // The help button: open the help at this context.
  void HelpRequested(int context);

 public slots:
  // OK: refused, with a message, while the start number lies after the end number.
  void accept() override;

 protected:
  // Takes the log's size: every number's upper bound, the end and the maximum set to it,
  // the start kept within the new bounds.
  void showEvent(QShowEvent* event) override;
  // Where the focus goes on show and after a button is released: the start number, or when
  // it is disabled the first enabled option of the dialog.
  virtual QWidget* FirstFocus() const;
  void RestoreFocus();
  // The column under the numbers where the print settings dialogs put their options.
  QVBoxLayout* OptionsColumn() const { return options_; }
  // Hides "最大件数を指定" with its number (the card print settings have none).
  void HideMaxItems();

 private:
  void ApplyRecordCount();

  Prompter& prompter_;
  QVBoxLayout* options_;
  int recordCount_ = 0;
  int helpContext_ = 0;
};

}  // namespace zurozi::ui
