// The operator's log in memory: the ordered records, the file they came from, and whether
// they changed since the last load or save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/FileIdentity.h"
#include "common/Interaction.h"
#include "logstore/TLogItem.h"

namespace zurozi {

class TLog {
 public:
  // The file's version word: the log is written with 7, the old-version export with 4.
  static constexpr std::uint16_t kVersion = 7;
  static constexpr std::uint16_t kOldVersion = 4;

  enum class LoadResult {
    Loaded,   // the file was read (possibly stopping early at damage, which was reported)
    Created,  // no file: the operator chose to start an empty log
    Quit,     // the operator declined, or the file is of a newer version: the program ends
  };

  TLog(Progress& progress, Prompter& prompter) : progress_(progress), prompter_(prompter) {}
  TLog(const TLog&) = delete;
  TLog& operator=(const TLog&) = delete;

  // Paths are file-system paths (UTF-8). Reading stops at damage: a file too short to hold
  // its version word (an empty file included), a record that does not start with its mark or
  // does not end where the next one starts, a value of the wrong kind, a text holding a NUL
  // byte (a text that took in the bytes of the records after it), or a record cut short.
  // The operator is told the file, the records read and the byte offset, and unless
  // keepDamagedCopy is false the file as it was is kept as "<file>.damaged". Records marked
  // "skip on load" are left out, and the operator is told how many. A log file that is there
  // but cannot be opened (a folder, no read permission) is reported and ends the program
  // (Quit): offering an empty log would have it saved over the file.
  LoadResult Load(const std::string& path, bool keepDamagedCopy = true);
  // True when the last Load stopped at damage (see MakeStartupCopy); the count of records
  // it left out for their "skip on load" mark.
  bool DamagedAtLoad() const { return damagedAtLoad_; }
  std::size_t SkippedAtLoad() const { return skippedAtLoad_; }

  // Writes the whole log to LogPath. An interactive operation: every failure is told to the
  // operator through the Prompter, nothing is raised, and the result says whether the log is
  // now on disk. A failed save leaves the log marked modified, so that it is tried again.
  // Before writing, the file on disk is compared with the one loaded or last saved (device,
  // inode, size, modification time; a file that appeared where there was none also counts,
  // a file that vanished does not: there is nothing to lose, and the log is written anew):
  // when someone else changed it, it is not overwritten; the operator is told and asked for
  // another file name (Cancel: false, the log stays modified in memory; a name: the log is
  // written there, and the next save to LogPath asks again).
  bool Save(bool withProgress = true);
  // Writes the whole log to any path; raises ZError naming the file and the system's reason
  // when it cannot (the previous file is then left whole).
  void WriteTo(const std::string& caption, const std::string& path, bool withProgress);
  void Append(std::unique_ptr<TLogItem> item);
  TLogItem* Get(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
  }
  std::size_t Count() const { return items_.size(); }
  // Hands every record out of the log without freeing it (the sorts rebuild the list so).
  std::vector<std::unique_ptr<TLogItem>> TakeAll();
  void Clear() { items_.clear(); }

  // Copies the log into one backup folder under the log's own file name; interactive, as
  // Save. A backup that holds more records than the log is replaced only when the operator
  // says so. The backup it replaces is kept beside it as one older generation,
  // "<name>.bak", unless that older generation holds more records still.
  void Backup(const std::string& folder);
  // Appends the records of another log file after the existing ones.
  void AppendFile(const std::string& path);
  // The old-version export of records first to last (1-based, inclusive); interactive, as
  // the export of Export.h.
  bool ExportOld(const std::string& path, int first, int last);

  const std::string& LogPath() const { return logPath_; }
  // A new path for the log: the next save writes there without comparing it with a loaded
  // file.
  void SetLogPath(std::string path) {
    logPath_ = std::move(path);
    diskFile_.reset();
  }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  Progress& progress() const { return progress_; }
  Prompter& prompter() const { return prompter_; }

 private:
  enum class ReadOutcome { Complete, Stopped, NewerVersion, NotOpened };
  ReadOutcome ReadFile(const std::string& path, const std::string& caption, bool keepDamagedCopy,
                       bool forLoad);
  // WriteTo, with a failure told to the operator; false then.
  bool WriteReporting(const std::string& caption, const std::string& path, bool withProgress);
  bool SaveUnderAnotherName(bool withProgress);
  bool MayReplaceBackup(const std::string& target, std::optional<std::size_t> held);

  Progress& progress_;
  Prompter& prompter_;
  std::vector<std::unique_ptr<TLogItem>> items_;
  std::string logPath_;
  bool modified_ = false;
  bool damagedAtLoad_ = false;
  std::size_t skippedAtLoad_ = 0;
  // The log file as it was loaded or last saved; nothing when the path was set without a
  // load (nothing to compare with).
  std::optional<FileIdentity> diskFile_;
};

// Writes the base records of the given records as an old-version log file, with the progress
// caption and range given. Raises ZError naming the file and the system's reason when it
// cannot (the previous file is then left whole).
void WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, int progressFirst, const std::string& caption);

// The records a log file holds, read as a load reads them (up to damage, "skip on load"
// records left out), without showing anything; nothing when there is no such file.
std::optional<std::size_t> CountLogRecords(const std::string& path);

// The start-up copy: the log file as it was before this run is kept as "<name>.$CS" and the
// log is saved at once without a progress box. The log file is never absent meanwhile.
// After a load that stopped at damage neither happens: the start-up copy of the run before
// may be the last whole log, and the damaged file is kept as "<name>.damaged" already.
bool MakeStartupCopy(TLog& log);

// "<log path without extension>.$CS"
std::string StartupCopyPath(const std::string& logPath);
// "<backup>.bak": the older generation kept beside a backup.
std::string OlderBackupPath(const std::string& backupPath);

}  // namespace zurozi
