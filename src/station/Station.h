// A station: the operator's call sign and the files named after it in the start folder (the
// log, the settings, the place-name list with its Wkd/Cfm marks), with the program's own files
// beside the program (the master place-name list, the user list and its index). It opens them
// in the start-up order, saves the log, makes the start-up copy, and at the end writes the
// lists, the backups and the settings. It knows nothing of windows: the main window holds one,
// and zurozi-cli builds the same one.
//
// Failures: the opening and saving steps are interactive operations; each tells the operator
// what went wrong through the Prompter and returns whether it succeeded. Only the steps that
// say so raise ZError.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/Interaction.h"
#include "settings/TSettings.h"
#include "views/ColumnOrder.h"

namespace zurozi {

class LogLock;
class PlaceMarks;
class ProfileFile;
class TJccList;
class TLog;
class TUserList;

// The operator's side of a station: the boxes and sounds its steps use.
struct StationServices {
  Progress& progress;
  Prompter& prompter;
  WaitBox& wait;
  StatusPanel& status;
  SoundEvents& sounds;
};

class Station {
 public:
  // startDir holds the station's files, programDir the program's own (UTF-8 paths).
  Station(StationServices services, std::string startDir, std::string programDir);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // The call sign (CP932) names the station's files; set it before opening.
  void SetOwnCall(std::string ownCall);
  const std::string& OwnCall() const { return ownCall_; }
  // "<start folder>/<call sign><extension>", e.g. FilePath(".RVK").
  std::string FilePath(const char* extension) const;
  // A file beside the program, e.g. ProgramFile("ZurozI.JCD").
  std::string ProgramFile(const char* name) const;
  const std::string& StartDir() const { return startDir_; }
  const std::string& LogPath() const { return logPath_; }
  // The log is "<call sign>.RVK" unless a command names another file.
  void SetLogPath(std::string path) { logPath_ = std::move(path); }
  // A station that will write its log names its writer (CP932, e.g. "JA1ZZZ (ZurozI)"): the
  // opening then takes the log's lock first and holds it as long as the station lives, so
  // that no other program or command writes the log meanwhile. A reader names none.
  void SetWriter(std::string holder) { writer_ = std::move(holder); }
  std::string IniPath() const { return FilePath(".INI"); }

  // The whole opening in the start-up order: the log, the settings, the place-name list, the
  // user list. False when the start must end (the operator was told or asked).
  bool Open();
  // The log. Interactive: a missing file asks whether to start a new log, and a log another
  // writer holds is told. MustExist: a missing file or a held log raises ZError instead (the
  // batch tool never creates a log it is to read). False when the start must end.
  enum class LogOpening { AskToCreate, MustExist };
  bool OpenLog(LogOpening how = LogOpening::AskToCreate);
  // The settings file, read once into the settings and the column order; raises ZError when
  // the file exists but cannot be read, so that it is never written over with defaults.
  void OpenSettings();
  // The place-name list (a fresh master list with the old marks taken over when the master
  // changed), its Wkd/Cfm marking, then the user list when "KOTAN.USR" lies beside the
  // program. Failures are told; the station goes on with what could be read.
  void OpenPlaceLists();

  // The start-up copy of the log (told when it fails; the log stays modified in memory).
  void MakeStartupCopy();
  // Saves the log; false when it could not be written (the operator was told).
  bool SaveLog(bool withProgress);
  // The end of a run, once the log is saved: the settings file is read again, the window
  // keys are written into it by the caller, then the place-name lists, the backups of the log
  // and the settings are written. Each failure is told and the next step still runs.
  void SaveAtClose(const std::function<void(ProfileFile&)>& windowKeys);

  // The marking takes the settings' mode lists again (after the options dialog changed them).
  void UpdateModeLists();
  // The number of contacts whose card is not yet issued.
  int UnsentCardCount() const;

  bool HasLog() const { return log_ != nullptr; }
  TLog& Log() const { return *log_; }
  bool HasPlaceList() const { return placeList_ != nullptr; }
  TJccList& PlaceList() const { return *placeList_; }
  PlaceMarks& Marks() const { return *marks_; }
  // Present only when "KOTAN.USR" lies beside the program.
  TUserList* UserList() const { return userList_.get(); }
  TSettings& Settings() { return settings_; }
  const TSettings& Settings() const { return settings_; }
  zurozi::ColumnOrder& ColumnOrder() { return columnOrder_; }
  // The settings file as read at opening (the window layout is restored from it).
  const ProfileFile& SettingsFile() const { return *ini_; }
  const StationServices& Services() const { return services_; }

 private:
  void SavePlaceLists();
  void MakeBackups();

  StationServices services_;
  std::string startDir_, programDir_;
  std::string ownCall_;
  std::string logPath_;
  TSettings settings_;
  zurozi::ColumnOrder columnOrder_;
  std::string writer_;
  std::unique_ptr<LogLock> lock_;
  std::unique_ptr<ProfileFile> ini_;
  std::unique_ptr<TLog> log_;
  std::unique_ptr<TJccList> placeList_;
  std::unique_ptr<PlaceMarks> marks_;
  std::unique_ptr<TUserList> userList_;
};

}  // namespace zurozi
