// The operator's log in memory: the ordered records, the file they came from, and whether
// they changed since the last load or save.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

  // Paths are file-system paths (UTF-8). When reading stops at damage, the operator is told,
  // and unless keepDamagedCopy is false the file as it was is kept as "<file>.damaged".
  LoadResult Load(const std::string& path, bool keepDamagedCopy = true);
  // Writes the whole log to LogPath. False when the write failed (the operator was told);
  // raises EFileError when the file cannot be created. A failed save leaves the log marked
  // modified, so that it is tried again.
  bool Save(bool withProgress = true);
  bool WriteTo(const std::string& caption, const std::string& path, bool withProgress);
  void Append(std::unique_ptr<TLogItem> item);
  TLogItem* Get(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
  }
  std::size_t Count() const { return items_.size(); }
  // Hands every record out of the log without freeing it (the sorts rebuild the list so).
  std::vector<std::unique_ptr<TLogItem>> TakeAll();
  void Clear() { items_.clear(); }

  // Copies the log into one backup folder under the log's own file name.
  void Backup(const std::string& folder);
  // Appends the records of another log file after the existing ones.
  void AppendFile(const std::string& path);
  // The old-version export of records first to last (1-based, inclusive).
  bool ExportOld(const std::string& path, int first, int last);

  const std::string& LogPath() const { return logPath_; }
  void SetLogPath(std::string path) { logPath_ = std::move(path); }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  Progress& progress() const { return progress_; }
  Prompter& prompter() const { return prompter_; }

 private:
  enum class ReadOutcome { Complete, Stopped, NewerVersion, NotOpened };
  ReadOutcome ReadFile(const std::string& path, const std::string& caption, bool keepDamagedCopy);

  Progress& progress_;
  Prompter& prompter_;
  std::vector<std::unique_ptr<TLogItem>> items_;
  std::string logPath_;
  bool modified_ = false;
};

// Writes the base records of the given records as an old-version log file, with the progress
// caption and range given. False, with the operator told, when the write failed.
bool WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, Prompter& prompter, int progressFirst);
// The same with another progress caption (the export of a search result names its source).
bool WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, Prompter& prompter, int progressFirst,
                 const std::string& caption);

// The start-up copy: the log file as it was before this run is kept as "<name>.$CS" and the
// log is saved at once without a progress box. The log file is never absent meanwhile.
bool MakeStartupCopy(TLog& log);

// "<log path without extension>.$CS"
std::string StartupCopyPath(const std::string& logPath);

}  // namespace zurozi
