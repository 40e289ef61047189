// What a save of the log must never do: write over a file someone else changed since the
// load, shrink a backup without asking, turn a linked log into a plain file, or give the
// file another owner.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ExchangeFixtures.h"
#include "logstore/RecordFixtures.h"
#include "logstore/TLog.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace testing;

class LogSaveSafetyTest : public ::testing::Test {
 protected:
  FakeProgress progress;
  FakePrompter prompter;
  TempDir dir;
  std::string path = dir / "JA1ZZZ.RVK";

  // A log file of n records at the path, written as the program writes it.
  void SaveLog(const std::string& at, int n) {
    TLog l(progress, prompter);
    for (int i = 0; i < n; ++i) l.Append(FullRecord("JA1A" + std::to_string(i)));
    l.SetLogPath(at);
    ASSERT_TRUE(l.Save(false));
  }
  std::size_t Records(const std::string& at) { return CountLogRecords(at).value_or(999999); }
  int Temporaries(const std::string& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      n += e.path().filename().string().find(".zurozi-tmp-") != std::string::npos;
    return n;
  }
};

TEST_F(LogSaveSafetyTest, AFileChangedOnDiskSinceTheLoadIsNotOverwritten) {
  SaveLog(path, 3);
  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  // The start-up copy and the saves that follow find the file as they left it.
  ASSERT_TRUE(MakeStartupCopy(log));
  log.Append(FullRecord("JA1NEW"));
  ASSERT_TRUE(log.Save());
  EXPECT_TRUE(prompter.shown.empty());

  // Another program writes the log meanwhile: the save does not write over it, tells, and
  // offers another name; Cancel leaves the log modified in memory.
  const std::string theirs = VersionWord(7) + StoredRecord(7, "JR9OTH", 0);
  WriteFile(path, theirs);
  log.Append(FullRecord("JA1NEW2"));
  EXPECT_FALSE(log.Save());
  EXPECT_TRUE(log.Modified());
  EXPECT_EQ(ReadFile(path), theirs);
  ASSERT_EQ(prompter.shown.size(), 2u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
  EXPECT_NE(prompter.ShownUtf8()[0].find("JA1ZZZ.RVK は読み込んだ後でほかのプログラムに書き換えられています"),
            std::string::npos);
  EXPECT_EQ(prompter.ShownUtf8()[1], "別の名前で保存|保存するファイル名:");

  // The log's own file is no other name; a file name beside the log takes the log.
  prompter.shown.clear();
  prompter.inputs = {text::Utf8ToCp932(path), std::string("JA1ZZZ-mine.RVK")};
  EXPECT_TRUE(log.Save());
  EXPECT_FALSE(log.Modified());
  EXPECT_EQ(prompter.shown.size(), 4u);  // told, asked, refused the same file, asked again
  EXPECT_EQ(ReadFile(path), theirs);
  EXPECT_EQ(Records(dir / "JA1ZZZ-mine.RVK"), 5u);

  // The log's own file is still someone else's: the next save asks again.
  prompter.shown.clear();
  EXPECT_FALSE(log.Save());
  EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
  EXPECT_EQ(ReadFile(path), theirs);
}

// A file that appeared where there was none at the load is someone else's; a log file that
// vanished holds nothing to lose, and the save writes it anew without asking.
TEST_F(LogSaveSafetyTest, AFileThatAppearedIsKeptAndOneThatVanishedIsWrittenAnew) {
  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Created);
  const std::string theirs = VersionWord(7) + StoredRecord(7, "JR9OTH", 0);
  WriteFile(path, theirs);
  log.Append(FullRecord("JA1NEW"));
  EXPECT_FALSE(log.Save());
  EXPECT_EQ(ReadFile(path), theirs);

  std::remove(path.c_str());
  prompter.shown.clear();
  EXPECT_TRUE(log.Save());
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(Records(path), 1u);
}

// Something at the log's path that cannot be read is not offered as a new, empty log, which
// the first save would write over it.
TEST_F(LogSaveSafetyTest, ALogThatIsThereButCannotBeReadEndsTheStart) {
  ::mkdir(path.c_str(), 0755);
  TLog log(progress, prompter);
  EXPECT_EQ(log.Load(path), TLog::LoadResult::Quit);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Error);
  EXPECT_EQ(prompter.ShownUtf8()[0], path + " を開けません（" + std::strerror(EISDIR) + "）。");
}

// An empty log file with a good backup: start, save and back up as at exit. The backup holds
// more records than the log, so it is replaced only when the operator says so; the start-up
// copy of the run before is left as it was; the damaged file is kept.
TEST_F(LogSaveSafetyTest, AnEmptyLogFileNeverShrinksTheBackupsSilently) {
  const std::string backups = dir / "b1";
  ::mkdir(backups.c_str(), 0755);
  SaveLog(path, 5);
  SaveLog(backups + "/JA1ZZZ.RVK", 5);
  const std::string startupCopy = ReadFile(path);
  WriteFile(StartupCopyPath(path), startupCopy);
  WriteFile(path, "");

  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  EXPECT_TRUE(log.DamagedAtLoad());
  EXPECT_TRUE(MakeStartupCopy(log));
  EXPECT_EQ(ReadFile(StartupCopyPath(path)), startupCopy);
  ASSERT_TRUE(log.Save());

  prompter.shown.clear();
  prompter.answers = {Answer::No};
  log.Backup(backups);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Confirmation);
  EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_NE(prompter.ShownUtf8()[0].find("バックアップの方が交信数が多いです（バックアップ: 5 件、ログ: 0 件）。上書きしますか？"),
            std::string::npos)
      << prompter.ShownUtf8()[0];
  EXPECT_EQ(Records(backups + "/JA1ZZZ.RVK"), 5u);
  EXPECT_TRUE(FileExists(path + ".damaged"));

  // Yes: the backup is replaced, and the one it replaced is kept beside it.
  prompter.answers = {Answer::Yes};
  log.Backup(backups);
  EXPECT_EQ(Records(backups + "/JA1ZZZ.RVK"), 0u);
  EXPECT_EQ(Records(OlderBackupPath(backups + "/JA1ZZZ.RVK")), 5u);
  // The next exit asks nothing (the backup is no bigger than the log), and the older
  // generation, holding more, stays.
  prompter.shown.clear();
  log.Backup(backups);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(Records(OlderBackupPath(backups + "/JA1ZZZ.RVK")), 5u);
}

TEST_F(LogSaveSafetyTest, EachBackupKeepsTheOneBeforeAsTheOlderGeneration) {
  const std::string backups = dir / "b1";
  ::mkdir(backups.c_str(), 0755);
  TLog log(progress, prompter);
  log.SetLogPath(path);
  for (int n = 1; n <= 3; ++n) {
    log.Append(FullRecord("JA1A" + std::to_string(n)));
    log.Backup(backups);
    EXPECT_EQ(Records(backups + "/JA1ZZZ.RVK"), static_cast<std::size_t>(n));
    if (n > 1) {
      EXPECT_EQ(Records(backups + "/JA1ZZZ.RVK.bak"), static_cast<std::size_t>(n - 1));
    }
  }
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(Temporaries(backups), 0);
  // The log's own folder as a backup folder: the log is not written over itself.
  ASSERT_TRUE(log.Save());
  log.Backup(dir.path());
  EXPECT_FALSE(FileExists(OlderBackupPath(path)));
  log.Append(FullRecord("JA1NEXT"));
  EXPECT_TRUE(log.Save());
  EXPECT_TRUE(prompter.shown.empty());
}

// A log reached through a symbolic link: the saves write the real file, the link stays a
// link, and the start-up copy holds the file as it was before this run.
TEST_F(LogSaveSafetyTest, ALinkedLogStaysALinkAndItsRealFileIsWritten) {
  const std::string real = dir / "synced/JA1ZZZ.RVK";
  ::mkdir((dir / "synced").c_str(), 0755);
  SaveLog(real, 2);
  const std::string before = ReadFile(real);
  ASSERT_EQ(::symlink("synced/JA1ZZZ.RVK", path.c_str()), 0);

  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  log.Append(FullRecord("JA1NEW"));
  ASSERT_TRUE(MakeStartupCopy(log));
  log.Append(FullRecord("JA1NEW2"));
  ASSERT_TRUE(log.Save());

  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(std::filesystem::read_symlink(path).string(), "synced/JA1ZZZ.RVK");
  EXPECT_EQ(Records(real), 4u);
  EXPECT_EQ(ReadFile(StartupCopyPath(path)), before);
  EXPECT_EQ(Temporaries(dir.path()) + Temporaries(dir / "synced"), 0);
  EXPECT_TRUE(prompter.shown.empty());
}

// A save keeps the file's mode, and its owner and group where the system allows (as root).
TEST_F(LogSaveSafetyTest, ASaveKeepsTheFilesOwnerGroupAndMode) {
  SaveLog(path, 1);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const struct passwd* nobody = ::getpwnam("nobody");
  const bool asRoot = ::geteuid() == 0 && nobody;
  if (asRoot) {
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }

  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  log.Append(FullRecord("JA1NEW"));
  ASSERT_TRUE(log.Save());

  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (!asRoot) GTEST_SKIP() << "the owner is kept only where the system allows: run as root";
  EXPECT_EQ(st.st_uid, nobody->pw_uid);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
}

}  // namespace
}  // namespace zurozi
