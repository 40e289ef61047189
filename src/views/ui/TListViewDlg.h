// The list editor: a modal dialog that edits one pick list or history of the settings and
// hands back the item chosen. Items are added, edited, copied, deleted and moved with the
// buttons, the Insert and Delete keys and drag and drop. Created once and reused.
//
// Its second use is the input order of the entry form: the list then only reorders. Add,
// copy and delete are hidden and refused by every key, a double-click does nothing, and the
// edit button becomes "ﾃﾞﾌｫﾙﾄ(&D)", which lists every caption again in number order.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace zurozi {
class Prompter;
}

namespace zurozi::ui {

class TListViewDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 10104;
  static constexpr int kLongestItem = 40;

  // Questions (the item's input box, the delete confirmation) go through the prompter.
  explicit TListViewDlg(Prompter& prompter, QWidget* parent = nullptr);

  // The pick-list use: the caption, the items and the selected one (-1 for none).
  void EditItems(const std::string& caption, const std::vector<std::string>& items,
                 int selected);
  // The input-order use: captionsByNumber are the captions of the numbers 0, 1, ... (the
  // default order); the list shows them in `order`, each item carrying its number, the first
  // selected.
  void EditOrder(const std::string& caption, std::vector<std::string> captionsByNumber,
                 const std::vector<int>& order);
  bool ReorderOnly() const { return reorderOnly_; }

  // The longest item text in CP932 bytes, at most 40; longer input is cut at a character
  // boundary.
  void SetItemMaxLength(int bytes);
  int ItemMaxLength() const { return itemMaxLength_; }
  // Open the input method while an item is typed.
  void SetUseIme(bool use) { useIme_ = use; }
  bool UseIme() const { return useIme_; }

  // The list as it is now: items, the selected index (-1 for none) and, in the input-order
  // use, the number each item carries.
  std::vector<std::string> Items() const;
  int Selected() const;
  std::vector<int> Order() const;

  // The operator's actions, as the buttons and keys run them.
  void AddItem();
  void CopyItem();
  void EditItem();
  void DeleteItem();
  void MoveUp();
  void MoveDown();
  void RestoreDefaultOrder();
  // Moves the item at `from` to `to` and selects it (drag and drop).
  void MoveItem(int from, int to);

  QListWidget* ListBox1;
  QPushButton* AddBtn;
  QPushButton* EditBtn;
  QPushButton* DeleteBtn;
  QPushButton* UpBtn;
  QPushButton* DownBtn;
  QPushButton* CopyBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 signals:
  void HelpRequested(int context);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetUse(bool reorderOnly, const std::string& caption);
  void InsertAsked(int position, const std::string& text);
  std::string Cut(const std::string& text) const;
  void Select(int row);
  void UpdateButtons();

  Prompter& prompter_;
  int itemMaxLength_ = kLongestItem;
  bool useIme_ = false;
  bool reorderOnly_ = false;
  std::vector<std::string> defaultCaptions_;
  std::string caption_;  // CP932
};

}  // namespace zurozi::ui
