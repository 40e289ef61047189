/*
 * Runs a station's opening and closing steps. It works on the files named from the call sign in
 * the start folder and on the program's own files beside the program. Open runs OpenLog, then
 * OpenSettings, then OpenPlaceLists, and the marks built there take the settings' mode lists. When
 * a writer is named, the log lock is taken before the log is loaded and kept in lock_ until the
 * call sign changes or the station is destroyed. Steps that may fail run inside ReportErrors,
 * which tells the operator through the prompter and reports success as a bool.
 */
#include "station/Station.h"

#include <unistd.h>

#include "common/PathNames.h"
#include "common/ReportErrors.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TLog.h"
#include "places/PlaceListStartup.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/TUserList.h"
#include "settings/ProfileFile.h"
#include "station/LogLock.h"
#include "station/StationFiles.h"
#include "text/Cp932Convert.h"

namespace zurozi {

Station::Station(StationServices services, std::string startDir, std::string programDir)
    : services_(services), startDir_(std::move(startDir)), programDir_(std::move(programDir)) {}

Station::~Station() = default;

void Station::SetOwnCall(std::string ownCall) {
  // The lock taken for the old call sign's log is dropped here, because OpenLog only locks while
  // lock_ is empty.
  lock_.reset();
  ownCall_ = std::move(ownCall);
  // This sets the default log path, so a SetLogPath meant to override it must come after this
  // call.
  logPath_ = FilePath(".RVK");
}

std::string Station::FilePath(const char* extension) const {
  return JoinPath(startDir_, StationFileName(ownCall_, extension));
}

std::string Station::ProgramFile(const char* name) const { return JoinPath(programDir_, name); }

bool Station::Open() {
  if (!OpenLog()) return false;
  // The settings are read before the place lists because PlaceMarks is built from
  // settings_.ModeLists().
  if (!ReportErrors(services_.prompter, [this] { OpenSettings(); })) return false;
  // Failures inside are reported there and never end the start.
  OpenPlaceLists();
  return true;
}

bool Station::OpenLog(LogOpening how) {
  // The probe comes before the lock, so a missing file raises before any lock is taken.
  if (how == LogOpening::MustExist) { FileSource probe(logPath_); }  // raises for a missing file
  // Only a station that names a writer locks, and only once; a later call keeps the lock it
  // already holds.
  if (!writer_.empty() && !lock_) {
    const auto lock = [this] { lock_ = std::make_unique<LogLock>(logPath_, writer_); };
    // With MustExist the lock's ZError reaches the batch caller; interactively the failure is told
    // and the start ends.
    if (how == LogOpening::MustExist)
      lock();
    else if (!ReportErrors(services_.prompter, lock))
      return false;
  }
  // Each call replaces any earlier log with a fresh TLog.
  log_ = std::make_unique<TLog>(services_.progress, services_.prompter);
  const TLog::LoadResult result = log_->Load(logPath_, how == LogOpening::AskToCreate);
  // After Quit, HasLog is false, but a lock taken above is kept.
  if (result == TLog::LoadResult::Quit) {
    log_.reset();
    return false;
  }
  return true;
}

void Station::OpenSettings() {
  ini_ = std::make_unique<ProfileFile>(IniPath());
  settings_.LoadSettings(*ini_);
  columnOrder_.Read(*ini_);
}

void Station::OpenPlaceLists() {
  const ListServices lists{services_.progress, services_.prompter, services_.wait};
  // The master list lies beside the program. If the station's .JCD or .$$$ cannot be opened, the
  // list stays as built and the marks are still made from it.
  placeList_ = std::make_unique<TJccList>(SJ("地名ﾘｽﾄ"), ProgramFile("ZurozI.JCD"), lists);
  ReportErrors(services_.prompter, [this] {
    OpenStationPlaceList(*placeList_, FilePath(".JCD"), FilePath(".$$$"));
  });
  marks_ = std::make_unique<PlaceMarks>(*placeList_, services_.progress, settings_.ModeLists());

  const std::string userText = ProgramFile("KOTAN.USR");
  // Without KOTAN.USR, userList_ stays null and UserList returns nullptr.
  if (::access(userText.c_str(), F_OK) != 0) return;
  userList_ = std::make_unique<TUserList>(userText, SJ("ﾕｰｻﾞｰﾘｽﾄ"), ProgramFile("ZurozI.LUS"),
                                          lists, services_.status, services_.sounds);
  ReportErrors(services_.prompter, [this] { userList_->LoadIndex(); });
}

void Station::MakeStartupCopy() {
  // On failure the log stays in memory and marked modified: the auto-save and the exit try
  // again.
  ReportErrors(services_.prompter, [this] { zurozi::MakeStartupCopy(*log_); });
}

bool Station::SaveLog(bool withProgress) {
  bool saved = false;
  // saved stays false when Save raises, so the caller sees the same false for a reported failure
  // and for a false from Save.
  ReportErrors(services_.prompter, [&] { saved = log_->Save(withProgress); });
  return saved;
}

void Station::SaveAtClose(const std::function<void(ProfileFile&)>& windowKeys) {
  std::unique_ptr<ProfileFile> ini;
  // If this fails, ini stays null: the lists and backups below are still written, but the settings
  // are not.
  ReportErrors(services_.prompter, [&] {
    ini = std::make_unique<ProfileFile>(IniPath());
    windowKeys(*ini);
  });
  SavePlaceLists();
  MakeBackups();
  if (!ini) return;
  ReportErrors(services_.prompter, [&] {
    settings_.SaveSettings(*ini);
    ini->UpdateFile();
  });
}

// The station's place-name file (and the master when the maintenance changed the list),
// then the user list's index. Each write is tried and reported on its own: a station file
// that cannot be written must not cost the operator the maintenance's changes, which only
// the master keeps for the next start.
void Station::SavePlaceLists() {
  if (placeList_) {
    ReportErrors(services_.prompter, [this] { placeList_->SaveToFile(FilePath(".JCD")); });
    // The master is written only when MasterDirty is set, after the station copy.
    if (placeList_->MasterDirty)
      ReportErrors(services_.prompter,
                   [this] { placeList_->SaveToFile(placeList_->MasterPath()); });
  }
  if (!userList_) return;
  ReportErrors(services_.prompter, [this] { userList_->SaveIndex(); });
  // After its index is saved the user list is released; UserList returns null from here on.
  userList_.reset();
}

void Station::MakeBackups() {
  // The backup folders are kept in CP932 in the settings and are converted to UTF-8 paths before
  // use.
  for (const std::string* folder : {&settings_.Backup1, &settings_.Backup2, &settings_.Backup3})
    log_->Backup(text::Cp932ToUtf8(*folder));
}

void Station::UpdateModeLists() {
  if (marks_) marks_->SetModeLists(settings_.ModeLists());
}

int Station::UnsentCardCount() const {
  // With no log, before opening or after a Quit, the count is 0.
  if (!log_) return 0;
  int count = 0;
  for (std::size_t i = 0, n = log_->Count(); i < n; ++i) {
    const TLogItem* item = log_->Get(i);
    // A contact counts when its route is not RouteNoQsl and neither QslSent nor QslDeleted is set;
    // for example, flags holding only QslDeleted are not counted.
    if (item->QslRoute != RouteNoQsl && (item->QslFlags & (QslSent | QslDeleted)) == 0) ++count;
  }
  return count;
}

}  // namespace zurozi
