// The place-name list form "地名一覧表": place entries one per line with their Wkd/Cfm marks
// per band under three header lines, in a fixed-pitch font. In view mode it is the pick
// list of the place searches and the viewer of the Wkd/Cfm check by number: the caller
// fills it, shows it modally and reads the entry selected on OK; a double-click chooses.
// Created once and reused; the caller empties it after each use.
//
// In maintenance mode it is the editor of the place-name list: entries are added and edited
// through the entry editor TEditJccJcg, moved with the buttons or by dragging, and deleted;
// the Insert and Delete keys add and delete. An entry edited is changed in the list at once
// (the form shares the entries); additions, deletions and the new order reach the list only
// when the caller hands it the form's pairs after OK. Every change sets the list's
// MasterDirty, so that the master file is written at exit.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "places/TJccList.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QShortcut;

namespace zurozi {
class Prompter;
}

namespace zurozi::ui {

class ItemDragMove;
class PlaceListBox;
class TEditJccJcg;

class TJccJcgLstForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kViewHelpContext = 10084;
  static constexpr int kMaintenanceHelpContext = 10058;

  // The maintenance's questions (the delete confirmation, the entry editor's) go through
  // the prompter.
  explicit TJccJcgLstForm(Prompter& prompter, QWidget* parent = nullptr);

  // Fills the list with these pairs (text, entry) in the order given; lines are drawn from
  // the entries. The searches hand their entries in the order the operator sees them: the
  // kana search sorted by its texts (KanaSearchItems), the others in list order.
  void SetItems(std::vector<TJccPair> pairs);
  void Clear();
  int Count() const;
  const std::vector<TJccPair>& Pairs() const;

  // Maintenance mode over this list (the list the items came from), or view mode for null.
  // Set before the form is shown and reset after.
  void SetMaintenance(TJccList* list);
  bool MaintenanceMode() const { return maintained_ != nullptr; }

  void Select(int row);
  int Selected() const;  // -1 for none
  TJccItem* SelectedEntry() const;
  int HelpContext() const {
    return MaintenanceMode() ? kMaintenanceHelpContext : kViewHelpContext;
  }

  // The maintenance's actions, as the buttons, keys and drags run them; nothing in view mode.
  void AddEntry();
  void EditEntry();
  void DeleteEntry();
  void MoveUp();
  void MoveDown();
  // Moves the entry at `from` to the place of the one at `to` and selects it.
  void MoveEntry(int from, int to);

  TEditJccJcg& Editor() const { return *editor_; }

  std::array<QLabel*, 3> Header;
  PlaceListBox* ListBox1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  QPushButton* AddBtn;
  QPushButton* EditBtn;
  QPushButton* UpBtn;
  QPushButton* DownBtn;
  QPushButton* DeleteBtn;

 public slots:
  // Cancel in maintenance mode: MasterDirty as it was when the form opened, or set when an
  // entry was edited (an edit stays in the list whatever the form's answer).
  void reject() override;

 signals:
  void HelpRequested(int context);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceHeader();
  void Changed();
  void TakeFocus();

  Prompter& prompter_;
  QHBoxLayout* header_;
  TEditJccJcg* editor_;
  ItemDragMove* drag_;
  QShortcut* insertKey_;
  QShortcut* deleteKey_;
  TJccList* maintained_ = nullptr;
  bool dirtyAtOpen_ = false;  // the list's MasterDirty when maintenance began
  bool edited_ = false;       // an entry was edited since then
};

}  // namespace zurozi::ui
