// The place-name list form "地名一覧表": place entries one per line with their Wkd/Cfm marks
// per band under three header lines, in a fixed-pitch font. In view mode it is the pick
// list of the place searches and the viewer of the Wkd/Cfm check by number: the caller
// fills it, shows it modally and reads the entry selected on OK; a double-click chooses.
// Created once and reused; the caller empties it after each use.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "places/TJccList.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zurozi::ui {

class PlaceListBox;

class TJccJcgLstForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kViewHelpContext = 10084;

  explicit TJccJcgLstForm(QWidget* parent = nullptr);

  // Fills the list with these pairs (text, entry) in the order given; lines are drawn from
  // the entries. The searches hand their entries in the order the operator sees them: the
  // kana search sorted by its texts (KanaSearchItems), the others in list order.
  void SetItems(std::vector<TJccPair> pairs);
  void Clear();
  int Count() const;

  void Select(int row);
  int Selected() const;  // -1 for none
  TJccItem* SelectedEntry() const;
  int HelpContext() const { return kViewHelpContext; }

  std::array<QLabel*, 3> Header;
  PlaceListBox* ListBox1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 signals:
  void HelpRequested(int context);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceHeader();

  QHBoxLayout* header_;
};

}  // namespace zurozi::ui
