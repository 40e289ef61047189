// The start-up fill of the place-name list, damaged files included.
#include <gtest/gtest.h>

#include <cstdio>

#include "places/PlaceListStartup.h"
#include "places/TJccList.h"
#include "PlaceTestSupport.h"
#include "support/StarterPlaces.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// Each test gets its own temporary folder holding the master, the station's list file and the path
// passed to OpenStationPlaceList as its third argument.
class PlaceListStartupTest : public ::testing::Test {
 protected:
  TempDir dir;
  FakeServices fakes;
  std::string master = dir / "ZurozI.JCD";
  std::string station = dir / "JA1ZZZ.JCD";
  std::string fresh = dir / "JA1ZZZ.$$$";
  TJccList list{SJ("地名ﾘｽﾄ"), master, fakes.services};

  // Writes a list of the numbers, each worked on slot 0 and ranked 5.
  void WriteList(const std::string& path, std::vector<std::string> numbers, bool marked) {
    TJccList out("", master, fakes.services);
    // The rank counter is saved with the list. The rebuild test later shows it kept after the
    // rebuild.
    out.NextLearnRank = 77;
    for (auto& n : numbers) {
      auto e = Place(n);
      if (marked) e->WkdMask[0] = 1;
      e->LearnRank = 5;
      out.Append(e);
    }
    out.SaveToFile(path);
  }
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.Count(); ++i) out.push_back(list.Item(i).Number);
    return out;
  }
};

// The station file is saved after the master and not touched after it, so it loads as it is. The
// master's 02 and 03 are not added.
TEST_F(PlaceListStartupTest, CurrentStationFileLoadsAsItIs) {
  WriteList(master, {"01", "02", "03"}, false);
  WriteList(station, {"01"}, true);
  OpenStationPlaceList(list, station, fresh);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"01"}));
  EXPECT_EQ(list.Item(0).WkdMask[0], 1);
  EXPECT_EQ(list.Item(0).LearnRank, 5);
  EXPECT_TRUE(fakes.prompter.shown.empty());
}

// The station is saved while the master's time is 1600000000. The master then gets a new time, so
// the station is rebuilt from it: in the master's order, with 99 dropped, the mark kept by number
// and the rank reset.
TEST_F(PlaceListStartupTest, NewMasterRebuildsTheListAndKeepsTheMarks) {
  WriteList(master, {"01"}, false);
  SetFileTime(master, 1600000000);
  WriteList(station, {"01", "99"}, true);
  WriteList(master, {"02", "01"}, false);  // a newer master with another entry
  SetFileTime(master, 1700000000);
  OpenStationPlaceList(list, station, fresh);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"02", "01"}));
  EXPECT_EQ(list.Item(0).WkdMask[0], 0);
  EXPECT_EQ(list.Item(1).WkdMask[0], 1);
  EXPECT_EQ(list.Item(1).LearnRank, kUnpickedRank);
  EXPECT_EQ(list.NextLearnRank, 77);
}

// A station whose list came from the old starter master (the prefectures only) gets the full
// JCC/JCG list at the next start, with its marks.
TEST_F(PlaceListStartupTest, StationOfTheOldStarterMasterGetsTheFullList) {
  auto writeMaster = [&](bool jccJcg, long time) {
    TJccList m("", master, fakes.services);
    for (auto& e : StarterPlaces(jccJcg)) m.Append(e);
    m.SaveToFile(master);
    SetFileTime(master, time);
  };
  // The old master holds the prefectures only. The station is opened from it, given two marks and
  // one pick, and saved.
  writeMaster(false, 1600000000);
  {
    TJccList old(SJ("地名ﾘｽﾄ"), master, fakes.services);
    OpenStationPlaceList(old, station, fresh);
    ASSERT_EQ(old.Count(), 47u);
    old.FindByNumber("10")->WkdMask[0] = 0x10;
    old.FindByNumber("47")->CfmMask[3] = 0x200;
    old.LearnPick(*old.FindByNumber("10"));
    old.SaveToFile(station);
  }
  writeMaster(true, 1700000000);

  ASSERT_TRUE(list.IsOutdated(station));
  OpenStationPlaceList(list, station, fresh);
  ASSERT_EQ(list.Count(), 1393u);
  EXPECT_EQ(list.FindByNumber("10")->WkdMask[0], 0x10);
  EXPECT_EQ(list.FindByNumber("47")->CfmMask[3], 0x200);
  EXPECT_EQ(list.FindByNumber("10")->LearnRank, kUnpickedRank);
  // After the rebuild no entry keeps its pick, and the counter stands one below kUnpickedRank.
  EXPECT_EQ(list.NextLearnRank, kUnpickedRank - 1);
  // Counting every slot of every entry, exactly the two marks set earlier remain.
  int marked = 0;
  for (std::size_t i = 0; i < list.Count(); ++i)
    for (int c = 0; c < kModeClassCount; ++c)
      marked += (list.Item(i).WkdMask[c] | list.Item(i).CfmMask[c]) != 0;
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(text::Cp932ToUtf8(list.FindByNumber("100112")->PlaceName), "東京都世田谷区");
  EXPECT_TRUE(fakes.prompter.shown.empty());
}

TEST_F(PlaceListStartupTest, NoStationFileYetStartsFromTheMaster) {
  WriteList(master, {"01", "02"}, true);
  OpenStationPlaceList(list, station, fresh);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(list.Item(0).WkdMask[0], 0);
}

TEST_F(PlaceListStartupTest, DamagedStationFileIsKeptAndTheListComesFromTheMaster) {
  WriteList(master, {"01", "02"}, false);
  SetFileTime(master, 1600000000);
  WriteList(station, {"01", "02", "03"}, true);
  const std::string whole = ReadFile(station);
  // Damaged before its stamp (taken as current) and after it (taken as outdated).
  for (std::size_t cut : {std::size_t{3}, whole.size() - 4}) {
    SCOPED_TRACE(cut);
    // In both rounds the master's time differs from the 1600000000 that was current when the
    // station was saved.
    SetFileTime(master, 1600000000 + 86400 * static_cast<long>(cut));
    WriteFile(station, whole.substr(0, cut));
    // New fakes for each round keep the message count to this round's one message.
    FakeServices f;
    TJccList fresh_list(SJ("地名ﾘｽﾄ"), master, f.services);
    OpenStationPlaceList(fresh_list, station, fresh);

    ASSERT_EQ(fresh_list.Count(), 2u);
    EXPECT_EQ(fresh_list.Item(1).WkdMask[0], 0);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    const std::string text = f.prompter.ShownUtf8()[0];
    EXPECT_NE(text.find("JA1ZZZ.JCD は壊れている"), std::string::npos) << text;
    EXPECT_NE(text.find("JA1ZZZ.JCD.damaged"), std::string::npos) << text;
    EXPECT_NE(text.find("Wkd/Cfmの再調査"), std::string::npos) << text;
    // The damaged bytes are kept aside unchanged. The copy is removed so the next round cannot
    // find the earlier one.
    EXPECT_EQ(ReadFile(dir / "JA1ZZZ.JCD.damaged"), whole.substr(0, cut));
    std::remove((dir / "JA1ZZZ.JCD.damaged").c_str());

    // What is saved at exit is the whole fresh list, never a part of the damaged one.
    fresh_list.SaveToFile(station);
    // Reading the saved file back gives both master entries.
    TJccList back("", master, f.services);
    back.LoadFromFile(station);
    EXPECT_EQ(back.Count(), 2u);
  }
}

TEST_F(PlaceListStartupTest, DamagedMasterKeepsAnOutdatedStationFile) {
  WriteList(master, {"01"}, false);
  SetFileTime(master, 1600000000);
  WriteList(station, {"01", "02"}, true);
  // The master is replaced by bytes that are no list and given a newer time. The outdated station
  // is then loaded with its marks, and the damaged master is reported once.
  WriteFile(master, std::string("\x02\x01\x02\xFF\x02\x00\x01\x04", 8));
  SetFileTime(master, 1700000000);
  OpenStationPlaceList(list, station, fresh);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(list.Item(1).WkdMask[0], 1);
  ASSERT_EQ(fakes.prompter.shown.size(), 1u);
  EXPECT_NE(fakes.prompter.ShownUtf8()[0].find("ZurozI.JCD は壊れている"), std::string::npos);

  // Without a station file a damaged master leaves the list empty, after telling.
  FakeServices f;
  TJccList empty(SJ("地名ﾘｽﾄ"), master, f.services);
  // No file exists at this station path, so nothing can be loaded. The list stays empty and one
  // message is shown.
  OpenStationPlaceList(empty, dir / "JA2ZZZ.JCD", dir / "JA2ZZZ.$$$");
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_EQ(f.prompter.shown.size(), 1u);
}

}  // namespace
}  // namespace zurozi
