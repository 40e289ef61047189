// "Wkd/Cfm集計結果": per band and kind of place, how many places are worked and confirmed,
// one tab per mode class. The window owns the counters; while it exists the marking of QSOs
// tells it of each new mark, so the table grows without a recount.
#pragma once

#include <memory>


#include "places/MarkNotes.h"
#include "places/WkdCfmTally.h"
#include "widgets/MyForm.h"
#include "widgets/DrawGrid.h"

class QFont;
class QTabBar;

namespace zurozi {
class TJccList;
}  // namespace zurozi

namespace zurozi::ui {

class WkdCfmGridModel;

class TWkdCfmView : public ui::TMyForm, public MarkNotes {
  Q_OBJECT

 public:
  // iniPath: the station's settings file, which keeps the window's place and the band rows'
  // order in section "WkdCfmView" (none in tests that do not need it).
  explicit TWkdCfmView(WaitBox& waitBox, QString iniPath = {}, QWidget* parent = nullptr);
  ~TWkdCfmView() override;

  WkdCfmTally& Tally() { return tally_; }
  DrawGrid& Grid() { return *grid_; }
  QTabBar& Tabs() { return *tabs_; }

  // Rebuilds every counter from the list's marks, with the wait message.
  void Recount(const TJccList& list);

  // The font changed (notice 1024): the grid takes it and is laid out again.
  void TakeFont(const QFont& font);
  // The window became active or inactive: the current cell's highlight follows, and the
  // grid takes the focus on activation.
  void SetActive(bool active);

  // The size a new window opens with when the settings keep none: the whole table.
  QSize sizeHint() const override;

  // The live increments of the marking; each repaints the table.
  void NoteWorked(const std::string& number, int slot, int modeClass) override;
  void NoteConfirmed(const std::string& number, int slot, int modeClass) override;
  // The research minimises the window while it runs and restores it afterwards.
  void ResearchStarting() override;
  void ResearchFinished() override;

 protected:
  bool event(QEvent* event) override;
  // The grid's "Row", "Col", "TopRow" and "LeftCol", and "順序", the band rows' order
  // (anything but the 16 slots each once gives 0 to 15).
  void ReadOwnKeys(const ProfileFile& ini, const std::string& section) override;
  void WriteOwnKeys(ProfileFile& ini, const std::string& section) const override;

 private:
  void LayOut();
  void Repaint();
  QWidget* Frame();

  WkdCfmTally tally_;
  std::unique_ptr<WkdCfmGridModel> model_;
  QTabBar* tabs_;
  DrawGrid* grid_;
};

}  // namespace zurozi::ui
