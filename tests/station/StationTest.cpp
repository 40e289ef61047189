// A station opened and closed without any window: the files found by the call sign, the
// start-up order, the refusals that end a start, and what the end of a run writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "common/NullInteraction.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "places/TJccList.h"
#include "settings/ProfileFile.h"
#include "station/Station.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi::testing {
namespace {

struct StationFixture : ::testing::Test {
  TempDir dir, backup;
  FakePrompter prompter;
  FakeProgress progress;
  FakeWaitBox wait;
  FakeStatusPanel status;
  FakeSoundEvents sounds;
  Station station{{progress, prompter, wait, status, sounds}, dir.path(),
                  std::getenv("ZUROZI_BUILD_DIR")};

  void WriteLog(const std::string& name, int records) {
    TLog log(progress, prompter);
    SyntheticLog source(3);
    for (int i = 0; i < records; ++i) log.Append(source.Next());
    log.SetLogPath(dir / name);
    log.Save(false);
  }
};

TEST_F(StationFixture, OpensTheFilesNamedAfterTheCallSign) {
  WriteLog("JA1ZZZ.RVK", 12);
  WriteFile(dir / "JA1ZZZ.INI", "[Environment]\nAutoSave=120\n");
  station.SetOwnCall("JA1ZZZ");
  EXPECT_EQ(station.LogPath(), dir / "JA1ZZZ.RVK");
  EXPECT_EQ(station.IniPath(), dir / "JA1ZZZ.INI");
  ASSERT_TRUE(station.Open());
  EXPECT_EQ(station.Log().Count(), 12u);
  EXPECT_EQ(station.Settings().AutoSaveInt, 120);
  EXPECT_TRUE(station.HasPlaceList());
  EXPECT_GT(station.PlaceList().Count(), 47u);  // the master list built beside the programs
  EXPECT_EQ(station.UserList(), nullptr);       // no KOTAN.USR there
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(StationFixture, AMissingLogAsksAndAnUnreadableSettingsFileEndsTheStart) {
  station.SetOwnCall("JA1ZZZ");
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(station.Open());  // the operator does not start a new log
  EXPECT_FALSE(station.HasLog());

  prompter.answers = {Answer::Ok};
  ASSERT_EQ(::mkdir((dir / "JA1ZZZ.INI").c_str(), 0700), 0);  // there, but not readable as a file
  EXPECT_FALSE(station.Open());
  EXPECT_EQ(prompter.shown.back().type, MsgType::Error);
  EXPECT_FALSE(station.HasPlaceList());  // nothing further was opened
}

TEST_F(StationFixture, ASecondWriterOfTheLogIsRefusedWithTheHoldersName) {
  WriteLog("JA1ZZZ.RVK", 3);
  station.SetOwnCall("JA1ZZZ");
  station.SetWriter("JA1ZZZ (ZurozI)");
  ASSERT_TRUE(station.Open());

  FakePrompter other;
  Station second{{progress, other, wait, status, sounds}, dir.path(), std::getenv("ZUROZI_BUILD_DIR")};
  second.SetOwnCall("JA1ZZZ");
  second.SetWriter("zurozi-cli import");
  EXPECT_FALSE(second.Open());
  ASSERT_EQ(other.shown.size(), 1u);
  EXPECT_NE(other.ShownUtf8()[0].find("JA1ZZZ (ZurozI)"), std::string::npos);

  Station reader{{progress, other, wait, status, sounds}, dir.path(), std::getenv("ZUROZI_BUILD_DIR")};
  reader.SetOwnCall("JA1ZZZ");  // no writer: reads without the lock
  EXPECT_TRUE(reader.OpenLog(Station::LogOpening::MustExist));
}

TEST_F(StationFixture, TheEndOfARunWritesListsBackupsAndSettings) {
  WriteLog("JA1ZZZ.RVK", 5);
  station.SetOwnCall("JA1ZZZ");
  ASSERT_TRUE(station.Open());
  station.Settings().Backup1 = text::Utf8ToCp932(backup.path());
  station.Settings().AutoSaveInt = 77;
  ASSERT_TRUE(station.SaveLog(false));
  station.SaveAtClose([](ProfileFile& ini) { ini.WriteString("Main", "Left", "12"); });

  EXPECT_TRUE(FileExists(dir / "JA1ZZZ.JCD"));
  TLog copy(progress, prompter);
  copy.Load(backup / "JA1ZZZ.RVK");
  EXPECT_EQ(copy.Count(), 5u);
  const ProfileFile ini(dir / "JA1ZZZ.INI");
  EXPECT_EQ(ini.ReadString("Main", "Left", ""), "12");
  TSettings again;
  again.LoadSettings(ini);
  EXPECT_EQ(again.AutoSaveInt, 77);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(StationFixture, AMaintainedListReachesTheMasterEvenWhenTheStationFileCannotBeWritten) {
  TempDir program;  // a master of its own: the build's is not to be written
  WriteFile(program / "ZurozI.JCD",
            ReadFile(std::string(std::getenv("ZUROZI_BUILD_DIR")) + "/ZurozI.JCD"));
  Station own{{progress, prompter, wait, status, sounds}, dir.path(), program.path()};
  WriteLog("JA1ZZZ.RVK", 1);
  own.SetOwnCall("JA1ZZZ");
  ASSERT_TRUE(own.Open());
  auto town = std::make_shared<TJccItem>();
  town->SetNumber("01001A");
  own.PlaceList().Append(town);
  own.PlaceList().MasterDirty = true;
  ASSERT_EQ(::mkdir((dir / "JA1ZZZ.JCD").c_str(), 0700), 0);  // the station file cannot be replaced
  own.SaveAtClose([](ProfileFile&) {});

  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Error);
  TJccList master("", "/nonexistent/ZurozI.JCD", {progress, prompter, wait});
  master.LoadFromFile(program / "ZurozI.JCD");
  EXPECT_NE(master.FindByNumber("01001A"), nullptr);
}

}  // namespace
}  // namespace zurozi::testing
