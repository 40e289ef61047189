// The place-name list: its file, the loads with their fall-back to the master, the takeover
// of marks from an outdated station file, and the look-up by number.
#include <gtest/gtest.h>

#include "common/ZError.h"
#include "places/PlaceFile.h"
#include "places/TJccList.h"
#include "PlaceTestSupport.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"
#include "text/FileStamp.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// Both files sit in a fresh temporary folder: the master and a station file named after a call
// sign.
class TJccListTest : public ::testing::Test {
 protected:
  TempDir dir;
  FakeServices fakes;
  std::string master = dir / "ZurozI.JCD";
  std::string station = dir / "JA1ZZZ.JCD";

  std::unique_ptr<TJccList> NewList() {
    return std::make_unique<TJccList>(SJ("地名ﾘｽﾄ"), master, fakes.services);
  }
  // A file of the given entries, each with some marks and a learning rank.
  void WriteList(const std::string& path, std::vector<std::shared_ptr<TJccItem>> entries,
                 std::int32_t nextRank) {
    auto list = NewList();
    list->NextLearnRank = nextRank;
    for (auto& e : entries) list->Append(e);
    list->SaveToFile(path);
  }
  // Marked puts the worked bits in classes 0 and 1 and the confirmed bits in classes 0 and 3, so
  // the tests can tell which classes survive a load or a takeover.
  static std::shared_ptr<TJccItem> Marked(const std::string& number, std::uint16_t wkd,
                                          std::uint16_t cfm, std::int32_t rank) {
    auto e = Place(number, "name" + number);
    e->WkdMask = {wkd, wkd, 0, 0, 0, 0, 0};
    e->CfmMask = {cfm, 0, 0, cfm, 0, 0, 0};
    e->LearnRank = rank;
    return e;
  }
};

// The expected bytes are the whole file, so any change to the field order, tags or widths fails
// this comparison. The load then has to give back each saved field.
TEST_F(TJccListTest, SaveWritesTheTaggedLayoutAndLoadReadsItBack) {
  auto e = Place("0101", "A");
  e->WkdMask[0] = 0x4001;
  e->CfmMask[0] = 1;
  e->WkdMask[6] = 0x4000;
  e->Prefixes = {"VK", "VK9X"};
  WriteList(station, {e}, 9999999);

  const std::string pairs = "\x03\x01\x40\x02\x01" + std::string("\x02\x00\x02\x00", 4) +
                            std::string("\x02\x00\x02\x00", 4) + std::string("\x02\x00\x02\x00", 4) +
                            std::string("\x02\x00\x02\x00", 4) + std::string("\x02\x00\x02\x00", 4) +
                            std::string("\x03\x00\x40\x02\x00", 5);
  const std::string expected = std::string("\x02\x01\x02\xFF\x04\x7F\x96\x98\x00\x01", 10) +
                               std::string("\x04\x80\x96\x98\x00", 5) + "\x06\x04" "0101" +
                               std::string("\x06\x00", 2) + "\x06\x01" "A" + pairs +
                               "\x06\x07" "VK,VK9X" + std::string("\x00", 1);
  EXPECT_EQ(ReadFile(station), expected);
  EXPECT_EQ(text::Cp932ToUtf8(fakes.waitBox.texts.at(0)), "地名ﾘｽﾄ書き込み");
  EXPECT_FALSE(fakes.waitBox.visible);

  auto list = NewList();
  list->LoadFromFile(station);
  ASSERT_EQ(list->Count(), 1u);
  const TJccItem& back = list->Item(0);
  EXPECT_EQ(back.Number, "0101");
  EXPECT_EQ(back.WkdMask, e->WkdMask);
  EXPECT_EQ(back.CfmMask, e->CfmMask);
  EXPECT_EQ(back.Prefixes, e->Prefixes);
  // The entry's own learning rank comes back as kUnpickedRank, while the list's NextLearnRank
  // round-trips.
  EXPECT_EQ(back.LearnRank, kUnpickedRank);
  EXPECT_EQ(list->NextLearnRank, 9999999);
  // Loading fills in the sort key, matching PlaceSortKey("0101").
  EXPECT_EQ(list->SortKey(0), "   0101");
  EXPECT_EQ(text::Cp932ToUtf8(fakes.waitBox.texts.back()), "地名ﾘｽﾄ読み込み");
  EXPECT_FALSE(fakes.waitBox.visible);
}

// This file is written by hand. Mask values wider than 16 bits keep their low half. The key is
// upper-cased, while the number keeps the case it was stored in.
TEST_F(TJccListTest, MasksKeepTheirLowSixteenBitsAndNumbersGetUpperCaseKeys) {
  std::string bytes("\x02\x01\x02\xFF\x02\x05\x01\x02\x07\x06\x06" "01001a\x06\x00\x06\x00", 21);
  bytes += std::string("\x04\x45\x23\x01\x00", 5);  // 0x12345: kept as 0x2345
  bytes += std::string("\x02\xFF", 2);              // -1: kept as 0xFFFF
  for (int i = 0; i < 12; ++i) bytes += std::string("\x02\x00", 2);
  bytes += std::string("\x06\x00\x00", 3);
  WriteFile(station, bytes);
  auto list = NewList();
  list->LoadFromFile(station);
  ASSERT_EQ(list->Count(), 1u);
  EXPECT_EQ(list->Item(0).WkdMask[0], 0x2345);
  EXPECT_EQ(list->Item(0).CfmMask[0], 0xFFFF);
  EXPECT_EQ(list->Item(0).Key, "01001A");
  EXPECT_EQ(list->Item(0).LearnRank, 7);
  EXPECT_EQ(list->NextLearnRank, 5);
}

// The prefix text stops at the zero byte. The comma just before it leaves an empty second prefix,
// and the text after the zero byte is ignored.
TEST_F(TJccListTest, PrefixesEndAtAZeroByte) {
  std::string bytes("\x02\x01\x02\xFF\x02\x05\x01\x02\x07\x06\x02" "VK\x06\x00\x06\x00", 17);
  for (int i = 0; i < 14; ++i) bytes += std::string("\x02\x00", 2);
  bytes += std::string("\x06\x07" "VK,\0X,Y" "\x00", 10);
  WriteFile(station, bytes);
  auto list = NewList();
  list->LoadFromFile(station);
  ASSERT_EQ(list->Count(), 1u);
  EXPECT_EQ(list->Item(0).Prefixes, (std::vector<std::string>{"VK", ""}));
}

// With no station file, the master is loaded fresh: every mark is cleared, every learning rank is
// reset to kUnpickedRank, and no message is shown.
TEST_F(TJccListTest, MissingStationFileLoadsTheMasterFresh) {
  WriteList(master, {Marked("01", 3, 1, 42), Marked("VK", 1, 0, 7)}, 99);
  auto list = NewList();
  list->LoadFromFile(station);
  ASSERT_EQ(list->Count(), 2u);
  EXPECT_EQ(list->NextLearnRank, kUnpickedRank);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(list->Item(i).LearnRank, kUnpickedRank);
    EXPECT_EQ(list->Item(i).WkdMask, (std::array<std::uint16_t, 7>{}));
    EXPECT_EQ(list->Item(i).CfmMask, (std::array<std::uint16_t, 7>{}));
  }
  EXPECT_TRUE(fakes.prompter.shown.empty());
}

// Without a master there is nothing to compare stamps with, so the station file is not outdated
// and loads with its marks and ranks.
TEST_F(TJccListTest, StationFileWithoutMasterLoadsAsItIs) {
  WriteList(station, {Marked("01", 3, 1, 42)}, 99);
  auto list = NewList();
  EXPECT_FALSE(list->IsOutdated(station));
  list->LoadFromFile(station);
  ASSERT_EQ(list->Count(), 1u);
  EXPECT_EQ(list->Item(0).WkdMask[0], 3);
  EXPECT_EQ(list->Item(0).CfmMask[3], 1);
  EXPECT_EQ(list->Item(0).LearnRank, 42);
  EXPECT_EQ(list->NextLearnRank, 99);
}

// The warning names the master file. Entries already in the list are kept.
TEST_F(TJccListTest, NeitherFileOpensWarnsAndKeepsTheList) {
  auto list = NewList();
  list->Append(Place("01"));
  list->LoadFromFile(station);
  EXPECT_EQ(list->Count(), 1u);
  ASSERT_EQ(fakes.prompter.shown.size(), 1u);
  EXPECT_EQ(fakes.prompter.shown[0].type, MsgType::Warning);
  EXPECT_EQ(fakes.prompter.ShownUtf8()[0], "ZurozI.JCDの読み込みに失敗しました。");
}

// Files cut one byte short, at half length or after three bytes must throw ZError. No entry may be
// added, and the wait box must be hidden again.
TEST_F(TJccListTest, DamagedFileRaisesAndAddsNothing) {
  WriteList(station, {Marked("01", 1, 0, 5), Marked("02", 1, 0, 5)}, 99);
  const std::string whole = ReadFile(station);
  for (std::size_t cut : {whole.size() - 1, whole.size() / 2, std::size_t{3}}) {
    WriteFile(station, whole.substr(0, cut));
    auto list = NewList();
    EXPECT_THROW(list->LoadFromFile(station), ZError) << cut;
    EXPECT_EQ(list->Count(), 0u);
    EXPECT_FALSE(fakes.waitBox.visible);
  }
}

TEST_F(TJccListTest, FailedSaveRaisesAndLeavesNoFile) {
  auto list = NewList();
  list->Append(Place("01"));
  EXPECT_THROW(list->SaveToFile(dir / "missing-folder/JA1ZZZ.JCD"), ZError);
  EXPECT_FALSE(fakes.waitBox.visible);
}

// Saving a station file records the master's current stamp. Any difference, older or newer, makes
// it outdated. A missing station file, or one too short to hold the stamp, is not.
TEST_F(TJccListTest, OutdatedOnlyWhenTheMasterStampDiffers) {
  WriteList(master, {Place("01")}, 1);
  SetFileTime(master, 1700000000);
  WriteList(station, {Place("01")}, 1);  // records the master's stamp of now
  auto list = NewList();
  EXPECT_FALSE(list->IsOutdated(station));
  SetFileTime(master, 1700000000 - 86400);  // an older master counts as well
  EXPECT_TRUE(list->IsOutdated(station));
  EXPECT_FALSE(list->IsOutdated(dir / "nothing.JCD"));
  WriteFile(station, std::string("\x02\x01", 2));  // the stamp is missing
  EXPECT_FALSE(list->IsOutdated(station));
}

// Loading from a station path that does not exist gives a fresh master. TakeOver then copies the
// marks by number from the old station file. The old number is compared upper-cased, so "01001a"
// reaches "01001A". Old entries missing from the master ("9999") are dropped.
TEST_F(TJccListTest, TakeOverCarriesMarksByNumberAndTheLearningCounter) {
  WriteList(station, {Marked("01001a", 0x0005, 0x0001, 3), Marked("1001", 0x0100, 0, 2),
                      Marked("9999", 0x0002, 0x0002, 1)},
            1234);
  WriteList(master, {Marked("1001", 0, 0, 8), Marked("01001A", 0, 0, 8), Marked("47", 0, 0, 8)},
            1);
  auto list = NewList();
  list->LoadFromFile(dir / "JA1ZZZ.$$$");
  list->TakeOver(station);

  ASSERT_EQ(list->Count(), 3u);
  // The list's learning counter is carried over, but each entry's rank is reset.
  EXPECT_EQ(list->NextLearnRank, 1234);
  EXPECT_EQ(list->Item(0).WkdMask[0], 0x0100);
  EXPECT_EQ(list->Item(1).WkdMask[0], 0x0005);  // found through the lower-case old number
  EXPECT_EQ(list->Item(1).CfmMask[3], 0x0001);
  EXPECT_EQ(list->Item(2).WkdMask[0], 0);       // new in the master: no marks
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(list->Item(i).LearnRank, kUnpickedRank);
  ASSERT_EQ(fakes.progress.starts.size(), 1u);
  EXPECT_EQ(fakes.progress.CaptionsUtf8()[0], "地名ﾘｽﾄ(旧ﾃﾞｰﾀ)の引き継ぎ");
  // The old file has three entries, so the maximum is 2.
  EXPECT_EQ(fakes.progress.starts[0].max, 2);
  EXPECT_FALSE(fakes.progress.visible);
}

// FindByNumber returns the first match in list order and records its index in LastFoundIndex. A
// miss sets that index to 0.
TEST_F(TJccListTest, FindByNumberFirstEntryWinsAndFollowsChanges) {
  auto list = NewList();
  auto first = Place("01", "first");
  auto second = Place("01", "second");
  auto city = Place("0101");
  list->Append(city);
  list->Append(first);
  list->Append(second);
  EXPECT_EQ(list->FindByNumber("01"), first.get());
  EXPECT_EQ(list->LastFoundIndex, 1);
  EXPECT_EQ(list->FindByNumber("99"), nullptr);
  EXPECT_EQ(list->LastFoundIndex, 0);

  // The maintenance dialog's new order: the second "01" now comes first.
  list->ReplacePairs({{"", second}, {"", city}, {"", first}});
  EXPECT_EQ(list->FindByNumber("01"), second.get());
  EXPECT_EQ(list->LastFoundIndex, 0);

  // Renumber keeps "02a" as the number but upper-cases the key used for look-up, so only "02A"
  // finds it. The sort key still uses the number as given.
  list->Renumber(*second, "02a");
  EXPECT_EQ(list->FindByNumber("01"), first.get());
  EXPECT_EQ(list->FindByNumber("02A"), second.get());
  EXPECT_EQ(list->FindByNumber("02a"), nullptr);  // callers pass upper case
  EXPECT_EQ(list->SortKey(0), "   A02a");

  second->SetNumber("0101");  // changed behind the list's back, then told
  // After SetNumber is called on an entry directly, the look-up finds it by its new number only
  // once EntriesChanged has been called.
  list->EntriesChanged();
  EXPECT_EQ(list->FindByNumber("0101"), second.get());

  list->Clear();
  EXPECT_EQ(list->FindByNumber("0101"), nullptr);
}

// Each pick takes NextLearnRank minus one and stores it in both places, so a smaller rank means a
// more recent pick.
TEST_F(TJccListTest, LearnPickMakesTheEntryTheMostRecent) {
  auto list = NewList();
  auto a = Place("01");
  auto b = Place("02");
  list->Append(a);
  list->Append(b);
  list->LearnPick(*b);
  list->LearnPick(*a);
  EXPECT_EQ(b->LearnRank, kUnpickedRank - 1);
  EXPECT_EQ(a->LearnRank, kUnpickedRank - 2);
  EXPECT_EQ(list->NextLearnRank, kUnpickedRank - 2);
}

}  // namespace
}  // namespace zurozi
