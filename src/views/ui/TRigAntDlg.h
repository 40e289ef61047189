// The rig and antenna table "無線機・アンテナ（編集: Enter）": a child window that edits, per
// band, the rig and antenna used at the home station and when portable (see
// views/RigAntTable). A cell is edited in place (Enter, or typing); a double click on a cell
// or Shift+Down picks its item from the own-rig or own-antenna history in the list editor.
// Closing the window destroys it; where it stood is not kept.
#pragma once

#include <QWidget>
#include <memory>

class QFont;
class QMdiArea;
class QMdiSubWindow;

namespace zurozi {
class EntryDialogs;
class TSettings;
}  // namespace zurozi

namespace zurozi::ui {

class DrawGrid;
class DrawGridModel;
class RigAntGrid;

class TRigAntDlg : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 10069;

  // The table edits the settings' lists; the list editor comes from dialogs.
  TRigAntDlg(TSettings& settings, EntryDialogs& dialogs, QWidget* parent = nullptr);
  ~TRigAntDlg() override;

  DrawGrid& Grid() const;

  // The grid takes the font; columns, rows and the window's size follow from it.
  void TakeFont(const QFont& font);
  // Puts the table into the area as a child window of the size the font gives; closing the
  // child window destroys it.
  QMdiSubWindow* AddTo(QMdiArea* area);
  // The size of the child window, its frame included.
  QSize FrameSize() const;

  // Double click or Shift+Down on the current cell: the list editor over the cell's history;
  // on OK the chosen text becomes the cell's item. Nothing on the band column or the titles.
  void PickForCurrentCell();

 protected:
  bool event(QEvent* event) override;

 private:
  TSettings& settings_;
  EntryDialogs& dialogs_;
  std::unique_ptr<DrawGridModel> model_;
  RigAntGrid* grid_;
};

}  // namespace zurozi::ui
