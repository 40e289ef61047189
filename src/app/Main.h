// The main window TZurozIin: the multi-document frame that hosts every child window, owns the
// open station (its log, lists and settings) for the whole run, opens the station's files at
// its first activation, saves automatically at idle moments, and saves everything and makes
// the backups when the operator quits.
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
#include "settings/TSettings.h"
#include "views/ColumnOrder.h"

class QMdiArea;
class QMdiSubWindow;

namespace zurozi {
class EventSoundQueue;
class PlaceMarks;
class ProfileFile;
class StationViews;
class TJccList;
class TLog;
class TLogItem;
class TUserList;
}  // namespace zurozi

namespace zurozi::ui {

class HelpViewer;
class MainMenu;
class MainStatusBar;
class QtPrompter;
class SingleInstance;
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

  // The open station. OwnCall is CP932; empty means no station is open.
  const std::string& OwnCall() const { return ownCall_; }
  void SetOwnCall(std::string call) { ownCall_ = std::move(call); }
  const QString& StartDir() const { return startDir_; }
  const QString& LogPath() const { return logPath_; }
  const QString& IniPath() const { return iniPath_; }
  TLog* Log() const { return log_.get(); }
  TJccList* PlaceList() const { return placeList_.get(); }
  // The user list, present only when "KOTAN.USR" lies beside the program.
  TUserList* UserList() const { return userList_.get(); }
  bool HasUserList() const { return userList_ != nullptr; }
  // The live settings, which the options dialog edits.
  TSettings& Settings() { return settings_; }
  // The Wkd/Cfm marking of the place-name list, with the settings' mode lists.
  PlaceMarks* Marks() const { return marks_.get(); }
  // The column order of the grid views: item i is the logical column shown at position i.
  zurozi::ColumnOrder& ColumnOrder() { return columnOrder_; }
  // The log list and the Wkd/Cfm table with the commands on them and on the whole log.
  StationViews& Views() const { return *views_; }
  // The main window's font as the settings file keeps it (the face name as written there).
  const FontSpec& MainFont() const { return mainFont_; }
  TLogItem* CurrentItem() const { return currentItem_; }
  void SetCurrentItem(TLogItem* item) { currentItem_ = item; }
  bool Started() const { return started_; }
  // First activation done: the station is open, the timer and the idle handler run.
  bool Running() const { return idleInstalled_; }

  // The auto-save: the tick counter, the entry form that holds it back until it has stored a
  // record, and the note the entry form leaves each time it stores one.
  std::uint16_t AutoSaveCount() const { return autoSaveCount_; }
  void ResetAutoSaveCount() { autoSaveCount_ = 0; }
  int AutoSaveInterval() const;
  // The folders that receive a copy of the log at exit (empty texts are skipped).
  std::vector<std::string> BackupFolders() const;
  void SetEntryForm(QWidget* form) { entryForm_ = form; }
  void NoteEntryCommitted() { entryCommitted_ = true; }
  bool EntryCommitted() const { return entryCommitted_; }

  // The shared windows and services the other windows reach through the main window.
  Prompter& prompter() const { return *prompter_; }
  const Clock& clock() const { return *clock_; }
  TGaugeBox& Gauge() const { return *gauge_; }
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

  // The life of the window, public so that tests can drive it step by step.
  void FirstActivation();
  void TimerTick();
  void IdleWork();
  // The closing steps; false when the program stays open (the operator said No, or the log
  // could not be saved).
  bool CloseQuery();

  // The number of contacts whose card is not yet issued.
  int UnsentCardCount() const;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool AskOwnCall();
  bool ClaimStation();
  bool OpenStationFiles();
  QString ProgramFile(const char* name) const;
  void OpenPlaceLists();
  void SavePlaceLists();
  void RestoreLayout(const ProfileFile& ini);
  void WriteLayout(ProfileFile& ini);
  void StoreChildPlacements();
  void CommandOptions();
  void MakeStartupCopy();
  void PostClose();
  void InstallIdleHandler(bool install);
  bool SaveLogReporting(bool withProgress);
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
  TSettings settings_;
  std::unique_ptr<WavPlayer> player_;
  std::unique_ptr<EventSoundQueue> soundQueue_;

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

  std::string ownCall_;
  QString startDir_, logPath_, iniPath_;
  std::unique_ptr<TLog> log_;
  std::unique_ptr<TJccList> placeList_;
  std::unique_ptr<TUserList> userList_;
  std::unique_ptr<PlaceMarks> marks_;
  zurozi::ColumnOrder columnOrder_;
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
  bool started_ = false;
  bool activationBegun_ = false;
  bool idleInstalled_ = false;
  bool inIdle_ = false;
  bool cardCountStale_ = true;
  bool closed_ = false;
};

}  // namespace zurozi::ui
