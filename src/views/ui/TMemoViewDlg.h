// The memo view "交信メモ": a child window that shows the memo of the main window's current
// record, read-only. It follows the current record as the views move their cursor, and
// reloads only when the record changes, not for another cell of the same record.
#pragma once

#include <functional>

#include "widgets/MyForm.h"

class QFont;
class QPlainTextEdit;

namespace zurozi {
class StatusPanel;
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class TMemoViewDlg : public TMyForm {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 10105;

  // currentItem gives the main window's current record (null for none); status is the
  // second panel of the main window's status bar. iniPath: the station's settings file,
  // which keeps the window's place in section "メモ表示".
  TMemoViewDlg(std::function<TLogItem*()> currentItem, StatusPanel& status, QString iniPath = {},
               QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  // The RecNo of the record whose memo is shown, 0 for none.
  int ShownRecNo() const { return shownRecNo_; }

  // The current record may have changed: none or a deleted one empties the view; another
  // record's memo is put in with "メモ転送中..." in the status panel meanwhile.
  void RefreshMemo();
  // The font changed (notice 1024).
  void TakeFont(const QFont& font);

  QSize sizeHint() const override { return {360, 200}; }

 protected:
  bool event(QEvent* event) override;

 private:
  void Refresh(bool recordChanged);

  std::function<TLogItem*()> currentItem_;
  StatusPanel& status_;
  int shownRecNo_ = 0;
  std::string shownMemo_;  // CP932, as the record had it when shown
};

}  // namespace zurozi::ui
