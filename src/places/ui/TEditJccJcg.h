// The entry editor "地名ﾘｽﾄのﾒﾝﾃﾅﾝｽ": one place of the place-name list, its number, reading
// and name, and for a DX entity its call-sign prefixes, edited with their own buttons. Which
// fields take input follows the kind of the number: a DX entity has prefixes and no
// reading, a Japanese place the reverse. Made once by the list form and reused.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zurozi {
class Prompter;
}

namespace zurozi::ui {

// The editor's texts (CP932).
struct PlaceEntryFields {
  std::string Number;
  std::string Reading;
  std::string PlaceName;
  std::vector<std::string> Prefixes;
};

class TEditJccJcg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 10058;

  // The prefix input box and the refusals ask and tell through the prompter.
  explicit TEditJccJcg(Prompter& prompter, QWidget* parent = nullptr);

  // Shows the editor over these fields; on OK they take what the operator left, the number
  // trimmed and, for a Japanese place, upper-cased. False on Cancel, fields unchanged.
  bool Edit(PlaceEntryFields& fields);

  // The number as it stands, blanks trimmed.
  std::string Number() const;
  // Enables the prefix list or the reading as the kind of the number asks.
  void ApplyEnabling();

  // The prefix buttons' actions.
  void PrefixEdit();
  void PrefixAdd();
  void PrefixDelete();
  void PrefixUp();
  void PrefixDown();

  QLabel* Label_JccDxc;
  QLabel* Label_Hed;
  QLabel* Label_QTH;
  QLabel* Label_Prifixs;
  QLineEdit* Edit_JccDxc;
  QLineEdit* Edit_Hed;
  QLineEdit* Edit_QTH;
  QListWidget* ListBox_Prifixs;
  QPushButton* PrefixEditBtn;
  QPushButton* PrefixAddBtn;
  QPushButton* PrefixDeleteBtn;
  QPushButton* PrefixUpBtn;
  QPushButton* PrefixDownBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 signals:
  void HelpRequested(int context);

 public slots:
  // Refused while the number is empty: the operator is told and the editor stays open.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> Prefixes() const;
  // The prefix input box over this text; the cleaned text on OK, nothing on Cancel.
  std::optional<std::string> AskPrefix(const std::string& text);
  void SelectPrefix(int row);
  void MovePrefix(int from, int to);

  Prompter& prompter_;
};

}  // namespace zurozi::ui
