// "Wkd/Cfm集計結果": per band and kind of place, how many places are worked and confirmed,
// one tab per mode class. The window owns the counters; while it exists the marking of QSOs
// tells it of each new mark, so the table grows without a recount.
#pragma once

#include <memory>

#include <QWidget>

#include "places/MarkNotes.h"
#include "places/WkdCfmTally.h"
#include "views/DrawGrid.h"

class QFont;
class QTabBar;

namespace zurozi {

class ProfileFile;
class TJccList;
class WkdCfmGridModel;

class TWkdCfmView : public QWidget, public MarkNotes {
  Q_OBJECT

 public:
  explicit TWkdCfmView(WaitBox& waitBox, QWidget* parent = nullptr);
  ~TWkdCfmView() override;

  WkdCfmTally& Tally() { return tally_; }
  DrawGrid& Grid() { return *grid_; }
  QTabBar& Tabs() { return *tabs_; }

  // The grid's cursor and the band rows' order ("順序"; anything but the 16 slots each once
  // gives 0 to 15) live in section "WkdCfmView" of this settings file: read now, written
  // when the window goes. The file must outlive the window.
  void KeepPlaceIn(ProfileFile* ini);

  // Rebuilds every counter from the list's marks, with the wait message.
  void Recount(const TJccList& list);

  // The font changed (notice 1024): the grid takes it and is laid out again.
  void TakeFont(const QFont& font);
  // The window became active or inactive: the current cell's highlight follows, and the
  // grid takes the focus on activation.
  void SetActive(bool active);

  // The live increments of the marking; each repaints the table.
  void NoteWorked(const std::string& number, int slot, int modeClass) override;
  void NoteConfirmed(const std::string& number, int slot, int modeClass) override;
  // The research minimises the window while it runs and restores it afterwards.
  void ResearchStarting() override;
  void ResearchFinished() override;

 protected:
  bool event(QEvent* event) override;

 private:
  void LayOut();
  void Repaint();
  QWidget* Frame();

  WkdCfmTally tally_;
  std::unique_ptr<WkdCfmGridModel> model_;
  QTabBar* tabs_;
  DrawGrid* grid_;
  ProfileFile* settings_ = nullptr;
};

}  // namespace zurozi
