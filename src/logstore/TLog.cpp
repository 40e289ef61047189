#include "logstore/TLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>

#include "common/AtomicFile.h"
#include "common/DamagedCopy.h"
#include "common/Messages.h"
#include "common/ResolvedPath.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/Export.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Progress ranges are ints; a file past 2 GiB is shown in proportion.
int ProgressPos(std::uint64_t pos, std::uint64_t size) {
  if (size <= 0x7FFFFFFF) return static_cast<int>(pos);
  return static_cast<int>(pos * 0x7FFFFFFFULL / size);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string Number(std::uint64_t n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(n));
  return buf;
}

// What reading a log file found.
struct LogScan {
  bool newerVersion = false;
  bool damaged = false;
  std::uint64_t size = 0;
  std::uint64_t stoppedAt = 0;  // byte offset of the first record not taken
  std::size_t taken = 0;
  std::size_t skipped = 0;  // records marked "skip on load"
};

// Reads the records of a log file in order and hands each complete one to onRecord. A record
// is complete when it reads without error and the next record's mark (or the end of the
// file) follows right after it; the first record that is not ends the reading as damage.
// With a progress box, it runs from the version word to the end.
template <typename OnRecord>
LogScan ScanLogFile(FileSource& source, OnRecord onRecord, Progress* progress,
                    const std::string& caption) {
  LogScan scan;
  scan.size = source.Size();
  if (scan.size < 2) {  // no version word: an empty file is a damaged log, not an empty one
    scan.damaged = true;
    return scan;
  }
  TReader reader(source, 1 << 16);
  std::uint16_t version = 0;
  try {
    version = reader.ReadWord();
  } catch (const ZError&) {  // the file could not be read where its size says there are bytes
    scan.damaged = true;
    return scan;
  }
  if (version > TLog::kVersion) {
    scan.newerVersion = true;
    return scan;
  }
  if (progress) progress->start(caption, 0, ProgressPos(scan.size, scan.size));
  while (reader.GetPosition() < scan.size) {
    const std::uint64_t recordStart = reader.GetPosition();
    auto item = std::make_unique<TLogItem>();
    bool whole = true;
    try {
      item->ReadFrom(reader, version);
      whole = reader.GetPosition() == scan.size || reader.NextBytesAre(TLogItem::kRecordMark);
    } catch (const ZError&) {
      whole = false;
    }
    if (!whole) {
      scan.damaged = true;
      scan.stoppedAt = recordStart;
      break;
    }
    if (item->QslFlags & QslSkipOnLoad) {
      ++scan.skipped;
    } else {
      onRecord(std::move(item));
      ++scan.taken;
    }
    if (progress) progress->progress(ProgressPos(reader.GetPosition(), scan.size));
  }
  if (progress) progress->hide();
  return scan;
}

// Writes the records with the writer set up on an AtomicFile; the progress box is hidden
// also when writing fails, and the failure is raised.
template <typename WriteAll>
void WriteLogFile(const std::string& path, std::uint16_t version, Progress& progress,
                  WriteAll writeAll) {
  AtomicFile file(path);
  try {
    TWriter writer(file, 1 << 16);
    writer.WriteWord(version);
    writeAll(writer);
    progress.hide();
    writer.FlushBuffer();
    file.Commit();
  } catch (...) {
    progress.hide();
    throw;
  }
}

// A second name for a file as it is now (a hard link to the real file, a copy where no link
// can be made), put in place of whatever had that name only once it is whole. False when
// there is no such file or no second name could be made (the old one is then left).
bool KeepAs(const std::string& path, const std::string& copy) {
  const std::string real = FollowLinks(path);
  if (!Exists(real)) return false;
  // A temporary name, so that a leftover of a killed start reads as one; the next start
  // removes it first.
  const std::string temp =
      FolderOf(copy) + "/" + AtomicFile::TempPrefix(msg::FileNameOf(copy)) + "hlink0";
  ::unlink(temp.c_str());
  if (::link(real.c_str(), temp.c_str()) == 0) {
    const bool renamed = ::rename(temp.c_str(), copy.c_str()) == 0;
    ::unlink(temp.c_str());  // left when both names were already the same file
    if (renamed) return true;
  }
  try {
    WriteFileAtomically(copy, ReadWholeFile(real));
    return true;
  } catch (const ZError&) {
    return false;
  }
}

// "<folder>/<stem>-2.RVK" and on: the first name beside the log that is free.
std::string FreeNameBeside(const std::string& logPath) {
  const std::string stem = WithExtension(logPath, "");
  const std::string ext = logPath.substr(stem.size());
  std::string name;
  for (int n = 2; Exists(name = stem + "-" + std::to_string(n) + ext); ++n) {
  }
  return name;
}

}  // namespace

std::string StartupCopyPath(const std::string& logPath) { return WithExtension(logPath, ".$CS"); }

std::string OlderBackupPath(const std::string& backupPath) { return backupPath + ".bak"; }

std::optional<std::size_t> CountLogRecords(const std::string& path) {
  std::unique_ptr<FileSource> source;
  try {
    source = std::make_unique<FileSource>(path);
  } catch (const EFileError&) {
    return std::nullopt;
  }
  return ScanLogFile(*source, [](std::unique_ptr<TLogItem>) {}, nullptr, {}).taken;
}

TLog::ReadOutcome TLog::ReadFile(const std::string& path, const std::string& caption,
                                 bool keepDamagedCopy, bool forLoad) {
  modified_ = false;
  std::unique_ptr<FileSource> source;
  try {
    source = std::make_unique<FileSource>(path);
  } catch (const EFileError&) {
    return ReadOutcome::NotOpened;
  }
  if (forLoad) diskFile_ = source->Identity();
  const LogScan scan = ScanLogFile(
      *source, [this](std::unique_ptr<TLogItem> item) { Append(std::move(item)); }, &progress_,
      caption);
  if (scan.newerVersion) {
    prompter_.message(MsgType::Warning, MsgButtons::Ok,
                      SJ("新しいﾊﾞｰｼﾞｮﾝのKOTANﾃﾞｰﾀを読み込もうとしています。"));
    return ReadOutcome::NewerVersion;
  }
  if (forLoad) {
    damagedAtLoad_ = scan.damaged;
    skippedAtLoad_ = scan.skipped;
  }
  const std::string name = msg::PathText(msg::FileNameOf(path));
  if (scan.skipped > 0)
    prompter_.message(MsgType::Information, MsgButtons::Ok,
                      name + SJ(" の交信 ") + Number(scan.skipped) +
                          SJ(" 件には「読み込まない」印が付いているため、読み込みませんでした。"));
  if (!scan.damaged) return ReadOutcome::Complete;

  // Reading stopped at damage: keep what was read, keep the file as it was under a copy of
  // its own, and tell the operator where and how much.
  std::string note;
  if (keepDamagedCopy) {
    if (auto copy = KeepDamagedCopy(path))
      note = SJ("\r\n元のファイルは ") + msg::PathText(msg::FileNameOf(*copy)) +
             SJ(" として残しました。");
    else
      note = SJ("\r\n元のファイルの控えを作れませんでした。");
  }
  const std::string what =
      scan.size < 2
          ? SJ(" は壊れています（") + Number(scan.size) +
                SJ(" バイトしかなく、バージョン番号がありません）。交信は読み込めませんでした。")
          : SJ(" は壊れています。\r\n") + Number(scan.stoppedAt) +
                SJ(" バイト目で読み込みを中止しました（読み込んだ交信 ") + Number(scan.taken) +
                SJ(" 件）。");
  prompter_.message(MsgType::Warning, MsgButtons::Ok, name + what + note);
  return ReadOutcome::Stopped;
}

TLog::LoadResult TLog::Load(const std::string& path, bool keepDamagedCopy) {
  logPath_ = path;
  diskFile_.reset();
  damagedAtLoad_ = false;
  skippedAtLoad_ = 0;
  switch (ReadFile(path, SJ("ログデータの読み込み"), keepDamagedCopy, true)) {
    case ReadOutcome::Complete:
    case ReadOutcome::Stopped:
      return LoadResult::Loaded;
    case ReadOutcome::NewerVersion:
      return LoadResult::Quit;
    case ReadOutcome::NotOpened:
      break;
  }
  // Something is there that cannot be read (a folder, a file without read permission): an
  // empty log saved over it would lose it, so the program ends instead of offering one.
  if (Exists(path)) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    const int error = fd >= 0 ? EISDIR : (::access(path.c_str(), R_OK) == 0 ? EIO : errno);
    if (fd >= 0) ::close(fd);
    prompter_.message(MsgType::Error, MsgButtons::Ok, msg::WithReason(msg::CannotOpen(path), error));
    return LoadResult::Quit;
  }
  // No file: the first save must find none there either.
  diskFile_ = FileIdentity::Of(path);
  Answer a = prompter_.message(
      MsgType::Confirmation, MsgButtons::OkCancel,
      msg::PathText(msg::FileNameOf(path)) + SJ("が存在しない。\r\n新規作成しますか？"));
  return a == Answer::Ok ? LoadResult::Created : LoadResult::Quit;
}

void TLog::WriteTo(const std::string& caption, const std::string& path, bool withProgress) {
  WriteLogFile(path, kVersion, progress_, [&](TWriter& w) {
    const int last = static_cast<int>(items_.size()) - 1;
    if (withProgress) progress_.start(caption, 0, last);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      items_[i]->WriteTo(w);
      if (withProgress) progress_.progress(static_cast<int>(i));
    }
  });
}

bool TLog::WriteReporting(const std::string& caption, const std::string& path,
                          bool withProgress) {
  try {
    WriteTo(caption, path, withProgress);
    return true;
  } catch (const ZError& e) {
    prompter_.message(MsgType::Error, MsgButtons::Ok, msg::SaveFailed() + "\r\n" + e.Message());
    return false;
  }
}

bool TLog::Save(bool withProgress) {
  modified_ = false;
  bool ok;
  // Only a file that is there can be written over: a log file that vanished is written anew.
  const FileIdentity onDisk = FileIdentity::Of(logPath_);
  if (diskFile_ && onDisk.exists && onDisk != *diskFile_) {
    ok = SaveUnderAnotherName(withProgress);
  } else {
    ok = WriteReporting(SJ("ログデータの保存"), logPath_, withProgress);
    if (ok) diskFile_ = FileIdentity::Of(logPath_);
  }
  if (!ok) modified_ = true;
  return ok;
}

bool TLog::SaveUnderAnotherName(bool withProgress) {
  prompter_.message(MsgType::Warning, MsgButtons::Ok,
                    msg::PathText(msg::FileNameOf(logPath_)) +
                        SJ(" は読み込んだ後でほかのプログラムに書き換えられています。\r\n"
                           "その変更を消さないよう、上書きしません。別の名前で保存してください。"));
  std::string suggestion = msg::PathText(FreeNameBeside(logPath_));
  while (true) {
    auto answer = prompter_.input(SJ("別の名前で保存"), SJ("保存するファイル名:"), suggestion);
    if (!answer || answer->empty()) return false;
    suggestion = *answer;
    std::string path = text::Cp932ToUtf8(*answer);
    if (path[0] != '/') path = FolderOf(logPath_) + "/" + path;
    if (CanonicalPath(path) == CanonicalPath(logPath_)) {
      prompter_.message(MsgType::Warning, MsgButtons::Ok,
                        SJ("ログファイルとは別の名前を指定してください。"));
      continue;
    }
    if (Exists(path) &&
        prompter_.message(MsgType::Confirmation, MsgButtons::YesNo,
                          msg::PathText(path) + SJ(" は既にあります。上書きしますか？")) !=
            Answer::Yes)
      continue;
    if (WriteReporting(SJ("ログデータの保存"), path, withProgress)) return true;
  }
}

void TLog::Append(std::unique_ptr<TLogItem> item) {
  modified_ = true;
  item->RecNo = static_cast<std::int32_t>(items_.size() + 1);
  items_.push_back(std::move(item));
}

std::vector<std::unique_ptr<TLogItem>> TLog::TakeAll() {
  std::vector<std::unique_ptr<TLogItem>> out;
  out.swap(items_);
  return out;
}

// A backup with more records than the log (a log that lost records, say) is not replaced
// without the operator's word.
bool TLog::MayReplaceBackup(const std::string& target, std::optional<std::size_t> held) {
  if (!held || *held <= items_.size()) return true;
  return prompter_.message(MsgType::Confirmation, MsgButtons::YesNo,
                           msg::PathText(target) +
                               SJ("\r\nバックアップの方が交信数が多いです（バックアップ: ") +
                               Number(*held) + SJ(" 件、ログ: ") + Number(items_.size()) +
                               SJ(" 件）。上書きしますか？")) == Answer::Yes;
}

void TLog::Backup(const std::string& folderText) {
  if (folderText.empty()) return;
  std::string folder = folderText;
  while (!IsFolder(folder)) {
    Answer a = prompter_.message(MsgType::Error, MsgButtons::RetryIgnore,
                                 msg::PathText(folderText) + SJ("にﾊﾞｯｸｱｯﾌﾟできません。"));
    if (a != Answer::Retry) return;
  }
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const std::string target = folder + "/" + msg::FileNameOf(logPath_);
  if (CanonicalPath(target) == CanonicalPath(logPath_)) return;  // the log's own folder
  const auto held = CountLogRecords(target);
  if (!MayReplaceBackup(target, held)) return;
  // The backup being replaced becomes the older generation, unless the older generation
  // holds more records (then it is the better copy to keep).
  if (held) {
    const std::string older = OlderBackupPath(target);
    const auto olderHeld = CountLogRecords(older);
    if (!olderHeld || *olderHeld <= *held) KeepAs(target, older);
  }
  // A failed write leaves the previous backup whole (the write is atomic), so there is no
  // broken copy to remove.
  WriteReporting(SJ("ﾃﾞｰﾀﾊﾞｯｸｱｯﾌﾟ"), target, true);
}

void TLog::AppendFile(const std::string& path) {
  ReadFile(path, SJ("KOTANデータの追加"), false, false);
  modified_ = true;
}

void WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, int progressFirst, const std::string& caption) {
  WriteLogFile(path, TLog::kOldVersion, progress, [&](TWriter& w) {
    progress.start(caption, progressFirst,
                   progressFirst + static_cast<int>(records.size()) - 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i]->WriteBaseTo(w);
      progress.progress(progressFirst + static_cast<int>(i));
    }
  });
}

bool TLog::ExportOld(const std::string& path, int first, int last) {
  return ExportLogRange(*this, path, ExportFormat::OldLog, first, last);
}

bool MakeStartupCopy(TLog& log) {
  if (log.DamagedAtLoad()) return true;
  // A second name for the file as it is; the save then puts a new file under the log's name,
  // so the log's name never points at nothing, even if the save fails. No log file yet, or
  // no copy possible: the start-up copy is skipped.
  const std::string& path = log.LogPath();
  KeepAs(path, StartupCopyPath(path));
  return log.Save(false);
}

}  // namespace zurozi
