// The memo page of the entry form: a header line naming the station (call sign, name, QTH)
// over the record's memo.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace zurozi::ui {

class MemoPage : public QWidget {
  Q_OBJECT

 public:
  explicit MemoPage(QWidget* parent = nullptr);

  QPlainTextEdit* Memo() const { return memo_; }
  QLabel* Header() const { return header_; }

  // Shows the memo (CP932, CR LF line breaks) without reporting it as an edit.
  void ShowMemo(const std::string& memo);
  void SetHeader(const std::string& header);

 signals:
  // The operator changed the memo: its text in CP932 with CR LF line breaks.
  void MemoEdited(const std::string& memo);

 private:
  QLabel* header_;
  QPlainTextEdit* memo_;
  bool showing_ = false;
};

}  // namespace zurozi::ui
