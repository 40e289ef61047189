#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "common/ZError.h"
#include "logstore/RecordFixtures.h"
#include "logstore/TLog.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace testing;

class TLogTest : public ::testing::Test {
 protected:
  FakeProgress progress;
  FakePrompter prompter;
  TempDir dir;
  TLog log{progress, prompter};
  std::string path = dir / "JA1ZZZ.RVK";

  void AddRecords(TLog& l, int n, const std::string& prefix = "JA1A") {
    for (int i = 0; i < n; ++i) l.Append(FullRecord(prefix + std::to_string(i)));
  }
};

TEST_F(TLogTest, EmptyLogIsTwoBytesAndReadsBackEmpty) {
  log.SetLogPath(path);
  ASSERT_TRUE(log.Save());
  EXPECT_EQ(ReadFile(path), VersionWord(7));
  TLog back(progress, prompter);
  EXPECT_EQ(back.Load(path), TLog::LoadResult::Loaded);
  EXPECT_EQ(back.Count(), 0u);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TLogTest, SaveAndLoadKeepEveryRecordAndNumberThem) {
  AddRecords(log, 3);
  log.Get(1)->QslFlags |= QslDeleted;  // deleted records are saved too
  log.SetLogPath(path);
  EXPECT_TRUE(log.Modified());
  ASSERT_TRUE(log.Save());
  EXPECT_FALSE(log.Modified());
  EXPECT_EQ(progress.CaptionsUtf8().back(), "ログデータの保存");
  EXPECT_EQ(progress.starts.back().max, 2);
  EXPECT_FALSE(progress.visible);

  TLog back(progress, prompter);
  ASSERT_EQ(back.Load(path), TLog::LoadResult::Loaded);
  EXPECT_EQ(progress.CaptionsUtf8().back(), "ログデータの読み込み");
  EXPECT_EQ(progress.starts.back().max, static_cast<int>(ReadFile(path).size()));
  ASSERT_EQ(back.Count(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(back.Get(i)->SameData(*log.Get(i)));
    EXPECT_EQ(back.Get(i)->RecNo, i + 1);
  }
  EXPECT_TRUE(back.Modified());  // every record read was appended
  EXPECT_EQ(back.Get(3), nullptr);
}

TEST_F(TLogTest, OlderVersionsAreReadAndWrittenBackAsSeven) {
  for (int version : {0, 4, 5, 6}) {
    WriteFile(path, VersionWord(version) + StoredRecord(version, "JA1AAA", 0, "cr", "m") +
                        StoredRecord(version, "JA1BBB", 0));
    TLog l(progress, prompter);
    ASSERT_EQ(l.Load(path), TLog::LoadResult::Loaded);
    ASSERT_EQ(l.Count(), 2u) << version;
    EXPECT_EQ(l.Get(0)->CardRmks, version >= 5 ? "cr" : "");
    ASSERT_TRUE(l.Save());
    EXPECT_EQ(ReadFile(path).substr(0, 2), VersionWord(7));
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TLogTest, NewerVersionIsRefused) {
  WriteFile(path, VersionWord(8) + StoredRecord(7, "JA1AAA", 0));
  EXPECT_EQ(log.Load(path), TLog::LoadResult::Quit);
  EXPECT_EQ(log.Count(), 0u);
  ASSERT_EQ(prompter.ShownUtf8().size(), 1u);
  EXPECT_EQ(prompter.ShownUtf8()[0], "新しいﾊﾞｰｼﾞｮﾝのKOTANﾃﾞｰﾀを読み込もうとしています。");
  // Appending such a file adds nothing and keeps the log as it was.
  AddRecords(log, 2);
  log.AppendFile(path);
  EXPECT_EQ(log.Count(), 2u);
}

TEST_F(TLogTest, RecordsMarkedSkipAreDroppedAndTheRestNumberedWithoutGaps) {
  WriteFile(path, VersionWord(7) + StoredRecord(7, "JA1AAA", 0) +
                      StoredRecord(7, "JA1BBB", QslSkipOnLoad) + StoredRecord(7, "JA1CCC", 0));
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  ASSERT_EQ(log.Count(), 2u);
  EXPECT_EQ(log.Get(1)->Call, "JA1CCC");
  EXPECT_EQ(log.Get(1)->RecNo, 2);
}

TEST_F(TLogTest, MissingLogAsksAndCreatesOrQuits) {
  prompter.answers = {Answer::Ok, Answer::Cancel};
  EXPECT_EQ(log.Load(path), TLog::LoadResult::Created);
  EXPECT_EQ(prompter.ShownUtf8()[0], "JA1ZZZ.RVKが存在しない。\r\n新規作成しますか？");
  EXPECT_EQ(log.Load(path), TLog::LoadResult::Quit);
  EXPECT_FALSE(FileExists(path));
}

// A cut-short or damaged record with bytes after the last complete one: the records before it
// stay, the operator is told where reading stopped, and the file is kept as it was.
TEST_F(TLogTest, DamagedLogIsReportedAndKeptBeforeAnythingIsWritten) {
  std::string good = VersionWord(7) + StoredRecord(7, "JA1AAA", 0) + StoredRecord(7, "JA1BBB", 0);
  std::string third = StoredRecord(7, "JA1CCC", 0);
  std::string damaged = good + third.substr(0, third.size() - 3);
  WriteFile(path, damaged);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  EXPECT_EQ(log.Count(), 2u);
  ASSERT_EQ(prompter.shown.size(), 1u);
  std::string text = prompter.ShownUtf8()[0];
  EXPECT_NE(text.find("JA1ZZZ.RVK"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(good.size())), std::string::npos) << text;  // the offset
  EXPECT_NE(text.find("2 件"), std::string::npos) << text;
  EXPECT_NE(text.find("JA1ZZZ.RVK.damaged"), std::string::npos) << text;
  EXPECT_EQ(ReadFile(path + ".damaged"), damaged);

  // The start-up copy and a later save cannot lose the damaged file's bytes.
  ASSERT_TRUE(MakeStartupCopy(log));
  EXPECT_EQ(ReadFile(path + ".damaged"), damaged);

  // A file that simply ends after its last record is no damage.
  prompter.shown.clear();
  WriteFile(path, good);
  TLog clean(progress, prompter);
  clean.Load(path);
  EXPECT_EQ(clean.Count(), 2u);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TLogTest, StartupCopyKeepsTheFileAsItWasBeforeThisRun) {
  AddRecords(log, 2);
  log.SetLogPath(path);
  ASSERT_TRUE(log.Save());
  std::string before = ReadFile(path);
  WriteFile(dir / "JA1ZZZ.$CS", "old copy");
  log.Append(FullRecord("JA1NEW"));
  ASSERT_TRUE(MakeStartupCopy(log));
  EXPECT_EQ(ReadFile(dir / "JA1ZZZ.$CS"), before);
  TLog back(progress, prompter);
  back.Load(path);
  EXPECT_EQ(back.Count(), 3u);
  EXPECT_EQ(StartupCopyPath("/a.b/JA1ZZZ.RVK"), "/a.b/JA1ZZZ.$CS");
}

TEST_F(TLogTest, AppendFileNumbersOnAfterTheLog) {
  TLog other(progress, prompter);
  AddRecords(other, 3, "JR2B");
  other.SetLogPath(dir / "OTHER.RVK");
  ASSERT_TRUE(other.Save());
  AddRecords(log, 10);
  log.SetModified(false);
  log.AppendFile(dir / "OTHER.RVK");
  ASSERT_EQ(log.Count(), 13u);
  EXPECT_EQ(log.Get(10)->Call, "JR2B0");
  EXPECT_EQ(log.Get(10)->RecNo, 11);
  EXPECT_TRUE(log.Modified());
  EXPECT_EQ(progress.CaptionsUtf8().back(), "KOTANデータの追加");
  // A file that cannot be opened adds nothing and says nothing.
  log.AppendFile(dir / "missing.RVK");
  EXPECT_EQ(log.Count(), 13u);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TLogTest, BackupGoesUnderTheLogsNameWithOrWithoutTrailingSlash) {
  AddRecords(log, 2);
  log.SetLogPath(path);
  ASSERT_TRUE(log.Save());
  ::mkdir((dir / "b1").c_str(), 0755);
  ::mkdir((dir / "b2").c_str(), 0755);
  log.Backup(dir / "b1/");
  log.Backup(dir / "b2");
  log.Backup("");
  EXPECT_EQ(ReadFile(dir / "b1/JA1ZZZ.RVK"), ReadFile(path));
  EXPECT_EQ(ReadFile(dir / "b2/JA1ZZZ.RVK"), ReadFile(path));
  EXPECT_EQ(progress.CaptionsUtf8().back(), "ﾃﾞｰﾀﾊﾞｯｸｱｯﾌﾟ");

  // A missing folder: Retry looks again, Ignore skips.
  prompter.answers = {Answer::Retry, Answer::Ignore};
  log.Backup(dir / "nowhere");
  ASSERT_EQ(prompter.shown.size(), 2u);
  EXPECT_EQ(prompter.ShownUtf8()[0], dir / "nowhereにﾊﾞｯｸｱｯﾌﾟできません。");
  EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::RetryIgnore);
}

TEST_F(TLogTest, OldVersionExportWritesBaseRecordsOfTheRange) {
  AddRecords(log, 5);
  ASSERT_TRUE(log.ExportOld(dir / "OLD.W31", 2, 4));
  EXPECT_EQ(progress.CaptionsUtf8().back(), "KOTANデータ → 旧KOTANデータ");
  EXPECT_EQ(progress.starts.back().min, 1);
  EXPECT_EQ(progress.starts.back().max, 3);
  std::string bytes = ReadFile(dir / "OLD.W31");
  EXPECT_EQ(bytes.substr(0, 2), VersionWord(4));
  TLog back(progress, prompter);
  back.Load(dir / "OLD.W31");
  ASSERT_EQ(back.Count(), 3u);
  EXPECT_EQ(back.Get(0)->Call, "JA1A1");
  EXPECT_EQ(back.Get(0)->Memo, "");  // base records only
}

// Writes never leave a half-written file: a refused write keeps the previous file whole,
// reports the failure, and leaves the log marked modified so that it is saved again.
TEST_F(TLogTest, RefusedWritesKeepThePreviousFileAndAreReported) {
  AddRecords(log, 3);
  log.SetLogPath(path);
  ASSERT_TRUE(log.Save());
  const std::string before = ReadFile(path);

  // The disk fills up part-way: a file-size limit makes every write past it fail.
  AddRecords(log, 200);
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool saved = log.Save();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Modified());
  EXPECT_FALSE(progress.visible);
  // The message names the file and the system's reason.
  const std::string told = prompter.ShownUtf8().back();
  EXPECT_EQ(told.rfind("ファイルの保存に失敗しました。\r\n" + path + " に書き込めません（", 0), 0u)
      << told;
  EXPECT_NE(told.find(std::strerror(EFBIG)), std::string::npos) << told;
  EXPECT_EQ(ReadFile(path), before);
  // No temporary file is left beside the log.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);

  // A file that cannot be created at all: the save is an interactive operation, so this
  // failure too is told and yields false, never raised.
  log.SetLogPath(dir / "no-such-folder/JA1ZZZ.RVK");
  EXPECT_FALSE(log.Save());
  EXPECT_NE(prompter.ShownUtf8().back().find("no-such-folder/JA1ZZZ.RVK を作成できません（" +
                                             std::string(std::strerror(ENOENT))),
            std::string::npos)
      << prompter.ShownUtf8().back();
  EXPECT_TRUE(log.Modified());
}

}  // namespace
}  // namespace zurozi
