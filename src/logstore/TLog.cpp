#include "logstore/TLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "common/AtomicFile.h"
#include "common/DamagedCopy.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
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

// Writes the records with the writer set up on an AtomicFile; the progress box is hidden
// also when writing fails.
template <typename WriteAll>
bool WriteLogFile(const std::string& path, std::uint16_t version, Progress& progress,
                  Prompter& prompter, WriteAll writeAll) {
  AtomicFile file(path);  // raises EFileError when the file cannot be created
  bool ok = true;
  try {
    TWriter writer(file, 1 << 16);
    writer.WriteWord(version);
    writeAll(writer);
    progress.hide();
    writer.FlushBuffer();
    file.Commit();
  } catch (const ZError&) {
    progress.hide();
    ok = false;
  }
  if (!ok) prompter.message(MsgType::Error, MsgButtons::Ok, msg::SaveFailed());
  return ok;
}

}  // namespace

std::string StartupCopyPath(const std::string& logPath) {
  auto slash = logPath.find_last_of('/');
  auto dot = logPath.find_last_of('.');
  std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                         ? logPath.substr(0, dot)
                         : logPath;
  return stem + ".$CS";
}

TLog::ReadOutcome TLog::ReadFile(const std::string& path, const std::string& caption,
                                 bool keepDamagedCopy) {
  modified_ = false;
  std::unique_ptr<FileSource> source;
  try {
    source = std::make_unique<FileSource>(path);
  } catch (const EFileError&) {
    return ReadOutcome::NotOpened;
  }
  const std::uint64_t size = source->Size();
  TReader reader(*source, 1 << 16);
  std::uint16_t version = 0;
  try {
    version = reader.ReadWord();
  } catch (const ZError&) {
    // Shorter than the version word: nothing to read. A one-byte file is damage.
    if (size == 0) return ReadOutcome::Complete;
  }
  if (version > kVersion) {
    prompter_.message(MsgType::Warning, MsgButtons::Ok,
                      SJ("新しいﾊﾞｰｼﾞｮﾝのKOTANﾃﾞｰﾀを読み込もうとしています。"));
    return ReadOutcome::NewerVersion;
  }
  std::size_t added = 0;
  std::uint64_t stoppedAt = 0;
  bool stopped = false;
  if (size >= 2) {
    progress_.start(caption, 0, ProgressPos(size, size));
    while (reader.GetPosition() < size) {
      const std::uint64_t recordStart = reader.GetPosition();
      auto item = std::make_unique<TLogItem>();
      try {
        item->ReadFrom(reader, version);
      } catch (const ZError&) {
        stopped = true;
        stoppedAt = recordStart;
        break;
      }
      if (!(item->QslFlags & QslSkipOnLoad)) {
        Append(std::move(item));
        ++added;
      }
      progress_.progress(ProgressPos(reader.GetPosition(), size));
    }
    progress_.hide();
  } else {
    stopped = size == 1;
  }
  if (!stopped) return ReadOutcome::Complete;

  // Reading stopped at damage with bytes left over: keep what was read, keep the file as it
  // was under a copy of its own, and tell the operator where and how much.
  std::string note;
  if (keepDamagedCopy) {
    if (auto copy = KeepDamagedCopy(path))
      note = SJ("\r\n元のファイルは ") + msg::PathText(msg::FileNameOf(*copy)) +
             SJ(" として残しました。");
    else
      note = SJ("\r\n元のファイルの控えを作れませんでした。");
  }
  char counts[128];
  std::snprintf(counts, sizeof counts, "%zu", added);
  char offset[64];
  std::snprintf(offset, sizeof offset, "%llu", static_cast<unsigned long long>(stoppedAt));
  prompter_.message(MsgType::Warning, MsgButtons::Ok,
                    msg::PathText(msg::FileNameOf(path)) + SJ(" は壊れています。\r\n") + offset +
                        SJ(" バイト目で読み込みを中止しました（読み込んだ交信 ") + counts +
                        SJ(" 件）。") + note);
  return ReadOutcome::Stopped;
}

TLog::LoadResult TLog::Load(const std::string& path, bool keepDamagedCopy) {
  logPath_ = path;
  switch (ReadFile(path, SJ("ログデータの読み込み"), keepDamagedCopy)) {
    case ReadOutcome::Complete:
    case ReadOutcome::Stopped:
      return LoadResult::Loaded;
    case ReadOutcome::NewerVersion:
      return LoadResult::Quit;
    case ReadOutcome::NotOpened:
      break;
  }
  Answer a = prompter_.message(
      MsgType::Confirmation, MsgButtons::OkCancel,
      msg::PathText(msg::FileNameOf(path)) + SJ("が存在しない。\r\n新規作成しますか？"));
  return a == Answer::Ok ? LoadResult::Created : LoadResult::Quit;
}

bool TLog::WriteTo(const std::string& caption, const std::string& path, bool withProgress) {
  return WriteLogFile(path, kVersion, progress_, prompter_, [&](TWriter& w) {
    const int last = static_cast<int>(items_.size()) - 1;
    if (withProgress) progress_.start(caption, 0, last);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      items_[i]->WriteTo(w);
      if (withProgress) progress_.progress(static_cast<int>(i));
    }
  });
}

bool TLog::Save(bool withProgress) {
  modified_ = false;
  bool ok = false;
  try {
    ok = WriteTo(SJ("ログデータの保存"), logPath_, withProgress);
  } catch (...) {
    modified_ = true;
    throw;
  }
  if (!ok) modified_ = true;
  return ok;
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

void TLog::Backup(const std::string& folderText) {
  if (folderText.empty()) return;
  std::string folder = folderText;
  while (!IsFolder(folder)) {
    Answer a = prompter_.message(MsgType::Error, MsgButtons::RetryIgnore,
                                 msg::PathText(folderText) + SJ("にﾊﾞｯｸｱｯﾌﾟできません。"));
    if (a != Answer::Retry) return;
  }
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  std::string target = folder + "/" + msg::FileNameOf(logPath_);
  // A failed write leaves the previous backup whole (the write is atomic), so there is no
  // broken copy to remove.
  try {
    WriteTo(SJ("ﾃﾞｰﾀﾊﾞｯｸｱｯﾌﾟ"), target, true);
  } catch (const EFileError& e) {
    prompter_.message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
}

void TLog::AppendFile(const std::string& path) {
  ReadFile(path, SJ("KOTANデータの追加"), false);
  modified_ = true;
}

bool WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, Prompter& prompter, int progressFirst) {
  return WriteOldLog(path, records, progress, prompter, progressFirst,
                     SJ("KOTANデータ → 旧KOTANデータ"));
}

bool WriteOldLog(const std::string& path, const std::vector<const TLogItem*>& records,
                 Progress& progress, Prompter& prompter, int progressFirst,
                 const std::string& caption) {
  return WriteLogFile(path, TLog::kOldVersion, progress, prompter, [&](TWriter& w) {
    progress.start(caption, progressFirst,
                   progressFirst + static_cast<int>(records.size()) - 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i]->WriteBaseTo(w);
      progress.progress(progressFirst + static_cast<int>(i));
    }
  });
}

bool TLog::ExportOld(const std::string& path, int first, int last) {
  std::vector<const TLogItem*> records;
  if (first < 1) first = 1;
  if (last > static_cast<int>(items_.size())) last = static_cast<int>(items_.size());
  for (int n = first; n <= last; ++n) records.push_back(items_[n - 1].get());
  return WriteOldLog(path, records, progress_, prompter_, first - 1);
}

bool MakeStartupCopy(TLog& log) {
  const std::string& path = log.LogPath();
  const std::string copy = StartupCopyPath(path);
  ::unlink(copy.c_str());
  // A second name for the file as it is; the save then puts a new file under the log's name,
  // so the log's name never points at nothing, even if the save fails.
  if (::link(path.c_str(), copy.c_str()) != 0) {
    try {
      WriteFileAtomically(copy, ReadWholeFile(path));
    } catch (const ZError&) {
      // No log file yet, or no copy possible: the start-up copy is skipped, as before.
    }
  }
  return log.Save(false);
}

}  // namespace zurozi
