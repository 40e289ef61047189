// The main window TZurozIin: the multi-document frame that hosts every child window. It holds
// the station (its log, lists and settings: see station/Station) for the whole run, opens it
// at its first activation, saves the log automatically at idle moments, and has the station
// save everything and make the backups when the operator quits.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ChangeNotice.h"
#include "app/ShellContext.h"
#include "common/Clock.h"
#include "common/Interaction.h"
#include "settings/FontSpec.h"
#include "station/Station.h"
#include "views/ui/LogItemMetaType.h"

class QMdiArea;
class QMdiSubWindow;

namespace zurozi {
class EventSoundQueue;
class ProfileFile;
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class HelpViewer;
class MainMenu;
class MainStatusBar;
class QtPrompter;
class SingleInstance;
class StationViews;
class TAboutBox;
class TCalcGridDlg;
class TGaugeBox;
class TMsgDlg;
class TMyForm;
class TOptionsDlg;
class WavPlayer;

// The child windows the main window recreates at start when they were open at the last exit.
enum class ChildWindow { WkdCfmView, SearchView, LogView, MemoView };

class TZurozIin : public QMainWindow {
  Q_OBJECT
 public:
  explicit TZurozIin(ShellContext context = {}, QWidget* parent = nullptr);
  ~TZurozIin() override;

  // The call sign given on the command line (CP932), before the first activation.
  void SetOwnCall(std::string call) { station_->SetOwnCall(std::move(call)); }
  // The station; its log and lists exist once the first activation has opened it.
  Station& GetStation() const { return *station_; }
  // The open log, place-name list and marking; null while no station is open.
  TLog* Log() const { return station_->HasLog() ? &station_->Log() : nullptr; }
  TJccList* PlaceList() const { return station_->HasPlaceList() ? &station_->PlaceList() : nullptr; }
  PlaceMarks* Marks() const { return station_->HasPlaceList() ? &station_->Marks() : nullptr; }
  TSettings& Settings() const { return station_->Settings(); }
  zurozi::ColumnOrder& ColumnOrder() const { return station_->ColumnOrder(); }
  QString IniPath() const;
  // The log list and the Wkd/Cfm table with the commands on them and on the whole log.
  StationViews& Views() const { return *views_; }
  // The main window's font as the settings file keeps it (the face name as written there).
  const FontSpec& MainFont() const { return mainFont_; }
  TLogItem* CurrentItem() const { return currentItem_; }
  // Every view sets the record under its cursor here; the memo view follows the signal.
  void SetCurrentItem(TLogItem* item) {
    currentItem_ = item;
    emit CurrentItemChanged(item);
  }
  // First activation done: the station is open, the timer and the idle handler run.
  bool Running() const { return idleInstalled_; }

  // The auto-save: the tick counter, the entry form that holds it back until it has stored a
  // record, and the note the entry form leaves each time it stores one.
  std::uint16_t AutoSaveCount() const { return autoSaveCount_; }
  int AutoSaveInterval() const;
  void SetEntryForm(QWidget* form) { entryForm_ = form; }
  void NoteEntryCommitted() { entryCommitted_ = true; }
  bool EntryCommitted() const { return entryCommitted_; }

  // The shared windows and services the other windows reach through the main window.
  Prompter& prompter() const { return *prompter_; }
  const Clock& clock() const { return *clock_; }
  TMsgDlg& Wait() const { return *wait_; }
  TAboutBox& About() const { return *about_; }
  TOptionsDlg& Options() const { return *options_; }
  TCalcGridDlg& Calculator() const { return *calculator_; }
  MainStatusBar& Status() const { return *status_; }
  MainMenu& Menu() const { return *menu_; }
  HelpViewer& Help() const;
  QMdiArea* MdiArea() const { return mdi_; }
  SoundEvents& Sounds() const { return *sounds_; }

  // The child windows of the later parts: how each is made, the window if it exists, and
  // showing it (made first when needed). A kind without a maker stays out of use.
  void SetChildMaker(ChildWindow kind, std::function<TMyForm*()> make);
  TMyForm* Child(ChildWindow kind) const;
  TMyForm* ShowChild(ChildWindow kind);

  // Sends a change notice to every child window, last child first.
  void Broadcast(Notice notice);
  // Opens help at a context number; context 0 is dropped.
  void ShowHelp(int context);
  // Opens the help window with `open` (contents, help on help, a context), or tells the
  // operator that the help pages are missing.
  void OpenHelp(const std::function<void(HelpViewer&)>& open);

  // The life of the window, public so that tests can drive it step by step.
  void FirstActivation();
  void TimerTick();
  void IdleWork();
  // The closing steps; false when the program stays open (the operator said No, or the log
  // could not be saved).
  bool CloseQuery();

 signals:
  // A view made another record (or none) current, or chose the same one again.
  void CurrentItemChanged(zurozi::TLogItem* item);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool AskOwnCall(std::string& call);
  bool ClaimStation();
  bool OpenStation();
  void RestoreLayout(const ProfileFile& ini);
  void WriteLayout(ProfileFile& ini);
  void StoreChildPlacements();
  void CommandOptions();
  void PostClose();
  void InstallIdleHandler(bool install);
  void ConnectCommands();
  void CommandSave();
  void CommandFont();
  void ZoomActiveChild();
  void ArrangeIcons();
  void CloseAllChildren();
  void FillWindowList(QMenu* menu);
  bool HasChildren() const;

  ShellContext context_;
  std::unique_ptr<QtPrompter> ownPrompter_;
  std::unique_ptr<SystemClock> ownClock_;
  Prompter* prompter_ = nullptr;
  const Clock* clock_ = nullptr;
  SoundEvents* sounds_ = nullptr;
  std::unique_ptr<WavPlayer> player_;
  std::unique_ptr<EventSoundQueue> soundQueue_;
  std::unique_ptr<Station> station_;

  QMdiArea* mdi_ = nullptr;
  MainStatusBar* status_ = nullptr;
  MainMenu* menu_ = nullptr;
  TGaugeBox* gauge_ = nullptr;
  TMsgDlg* wait_ = nullptr;
  TAboutBox* about_ = nullptr;
  TCalcGridDlg* calculator_ = nullptr;
  TOptionsDlg* options_ = nullptr;
  mutable HelpViewer* help_ = nullptr;
  SingleInstance* instance_ = nullptr;
  QTimer timer_;

  StationViews* views_ = nullptr;
  FontSpec mainFont_;
  struct ChildSlot {
    const char* section;  // UTF-8
    int helpContext;
    std::function<TMyForm*()> make;
    QPointer<TMyForm> window;
  };
  std::vector<ChildSlot> children_;
  TLogItem* currentItem_ = nullptr;
  std::uint16_t autoSaveCount_ = 0;
  bool entryCommitted_ = false;
  QPointer<QWidget> entryForm_;
  bool activationBegun_ = false;
  bool idleInstalled_ = false;
  bool inIdle_ = false;
  bool cardCountStale_ = true;
  bool closed_ = false;
};

}  // namespace zurozi::ui
