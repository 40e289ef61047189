// The user list: its index built from the text file or read from the index file, and the
// look-up of a call sign.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/ZError.h"
#include "places/TUserList.h"
#include "PlaceTestSupport.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"
#include "text/FileStamp.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// resize both pads with blanks and cuts, so a field never exceeds its width in bytes.
std::string Padded(const std::string& utf8, std::size_t width) {
  std::string s = text::Utf8ToCp932(utf8);
  s.resize(width, ' ');
  return s;
}

// One record at its fixed columns (CP932).
std::string Record(const std::string& mark, const std::string& call, const std::string& name,
                   const std::string& number, const std::string& remark) {
  // The columns start at bytes 0, 1, 8, 20 and 26, and the remark runs to the end of the line.
  return Padded(mark, 1) + Padded(call, 7) + Padded(name, 12) + Padded(number, 6) +
         text::Utf8ToCp932(remark);
}

class TUserListTest : public ::testing::Test {
 protected:
  TempDir dir;
  FakeServices fakes;
  FakeStatusPanel status;
  FakeSoundEvents sounds;
  std::string source = dir / "KOTAN.USR";
  std::string index = dir / "ZurozI.LUS";

  std::unique_ptr<TUserList> NewList() {
    return std::make_unique<TUserList>(source, SJ("ﾕｰｻﾞｰﾘｽﾄ"), index, fakes.services, status,
                                       sounds);
  }
  std::unique_ptr<TUserList> Loaded() {
    auto list = NewList();
    list->LoadIndex();
    return list;
  }
  const std::string rec1 = Record(" ", "JA1ABC", "山田太郎", "100101", "いつもお世話に");
  const std::string rec2 = Record("*", "JR3XYZ", "ｻﾎﾟｰﾄ", "2501", "");
};

TEST_F(TUserListTest, OffsetsCountCommentAndEmptyLinesAndTheLookUpReadsTheRecord) {
  WriteFile(source, ";comment\r\n\r\n" + rec1 + "\r\n" + rec2 + "\r\n");
  status.set("main text");
  auto list = Loaded();
  // IndexStale is true because the index was built from the text file rather than read from the
  // index file.
  EXPECT_TRUE(list->IndexStale);
  ASSERT_EQ(list->ItemCount(), 2u);
  EXPECT_EQ(list->Entry(0).Key, "JA1ABC");  // blanks after a short call are trimmed
  EXPECT_EQ(list->Entry(0).Offset, 8 + 2 + 0 + 2);
  EXPECT_EQ(list->Entry(0).Length, static_cast<std::int32_t>(rec1.size()));
  EXPECT_EQ(list->Entry(1).Offset, 12 + static_cast<std::int32_t>(rec1.size()) + 2);
  ASSERT_EQ(fakes.progress.starts.size(), 1u);
  EXPECT_EQ(fakes.progress.CaptionsUtf8()[0], "ﾕｰｻﾞｰﾘｽﾄ作成");
  EXPECT_EQ(fakes.progress.starts[0].max, 3);

  // A blank mark gives an empty Mark, the user label and sound 3. A "*" mark gives the
  // support-station label and sound 4. During the search the status shows the searching text, then
  // goes back to what it showed before.
  UserInfo u = list->FindUser("JA1ABC");
  EXPECT_EQ(u.Mark, "");
  EXPECT_EQ(text::Cp932ToUtf8(u.StationName), "山田太郎");
  EXPECT_EQ(u.JccgNumber, "100101");
  EXPECT_EQ(text::Cp932ToUtf8(u.Remarks), "いつもお世話に");
  EXPECT_EQ(text::Cp932ToUtf8(u.Label), " [KOTANﾕｰｻﾞｰ]");
  EXPECT_EQ(sounds.played, (std::vector<int>{3}));
  EXPECT_EQ(text::Cp932ToUtf8(status.history.at(1)), "ﾕｰｻﾞｰﾘｽﾄ検索中...");
  EXPECT_EQ(status.current, "main text");

  u = list->FindUser("JR3XYZ");
  EXPECT_EQ(u.Mark, "*");
  EXPECT_EQ(u.JccgNumber, "2501");
  EXPECT_EQ(text::Cp932ToUtf8(u.Label), " [KOTANｻﾎﾟｰﾄ局]");
  EXPECT_EQ(sounds.played, (std::vector<int>{3, 4}));
}

// Both records are indexed under the upper-cased call, and the look-up takes the first one. A miss
// returns empty fields, plays no sound and leaves the status as it was.
TEST_F(TUserListTest, FirstOfTwoRecordsWinsAndAMissFindsNothing) {
  WriteFile(source, rec1 + "\r\n" + Record("*", "ja1abc", "別人", "01", "") + "\r\n");
  auto list = Loaded();
  EXPECT_EQ(list->Entry(1).Key, "JA1ABC");
  EXPECT_EQ(list->FindUser("JA1ABC").JccgNumber, "100101");
  status.set("kept");
  sounds.played.clear();
  UserInfo none = list->FindUser("JA9ZZZ");
  EXPECT_EQ(none.Label + none.Mark + none.StationName + none.JccgNumber + none.Remarks, "");
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_EQ(status.current, "kept");
}

TEST_F(TUserListTest, IndexFileIsReusedUntilTheTextFileChanges) {
  WriteFile(source, rec1 + "\r\n");
  SetFileTime(source, 1600000000);
  // The saved index begins with the text file's stamp, so a later load can tell whether the text
  // file has changed.
  Loaded()->SaveIndex();
  const std::int32_t stamp = text::FileStamp(source);
  const std::string expected =
      "\x04" + std::string(reinterpret_cast<const char*>(&stamp), 4) + "\x01\x06\x06" "JA1ABC" +
      std::string("\x02\x00", 2) + "\x02" + static_cast<char>(rec1.size()) + std::string("\x00", 1);
  EXPECT_EQ(ReadFile(index), expected);

  fakes.progress.starts.clear();
  auto again = Loaded();
  // A matching stamp means the entries are read from the index file, with no build and no progress
  // run.
  EXPECT_FALSE(again->IndexStale);
  EXPECT_TRUE(fakes.progress.starts.empty());
  EXPECT_EQ(text::Cp932ToUtf8(fakes.waitBox.texts.back()), "ﾕｰｻﾞｰﾘｽﾄ読み込み");
  EXPECT_EQ(again->FindUser("JA1ABC").JccgNumber, "100101");

  WriteFile(source, rec2 + "\r\n" + rec1 + "\r\n");
  // A new modification time changes the stamp, so the index is built again from the text.
  SetFileTime(source, 1700000000);
  auto rebuilt = Loaded();
  EXPECT_TRUE(rebuilt->IndexStale);
  EXPECT_EQ(fakes.progress.starts.size(), 1u);
  EXPECT_EQ(rebuilt->ItemCount(), 2u);
  EXPECT_EQ(rebuilt->FindUser("JA1ABC").JccgNumber, "100101");
}

// An index read from a current index file is not written again: a look-up needs no write
// access to the program's folder. The same file (inode) stays in place.
TEST_F(TUserListTest, ACurrentIndexIsNotWrittenAgain) {
  WriteFile(source, rec1 + "\r\n");
  Loaded()->SaveIndex();
  struct stat before {};
  ASSERT_EQ(::stat(index.c_str(), &before), 0);
  auto again = Loaded();
  ASSERT_FALSE(again->IndexStale);
  again->SaveIndex();
  struct stat after {};
  ASSERT_EQ(::stat(index.c_str(), &after), 0);
  // An unchanged inode shows the file was not replaced when the current index was saved again.
  EXPECT_EQ(after.st_ino, before.st_ino);
}

// An index cut anywhere, or one holding an offset below zero, is thrown away and rebuilt in full
// from the text file. After the rebuild rec1 is at offset 0.
TEST_F(TUserListTest, DamagedIndexIsRebuiltWhole) {
  WriteFile(source, rec1 + "\r\n" + rec2 + "\r\n");
  Loaded()->SaveIndex();
  const std::string whole = ReadFile(index);
  for (std::size_t cut : {whole.size() - 1, whole.size() - 4, std::size_t{6}}) {
    WriteFile(index, whole.substr(0, cut));
    auto list = Loaded();
    EXPECT_TRUE(list->IndexStale) << cut;
    EXPECT_EQ(list->ItemCount(), 2u) << cut;
  }
  // An entry pointing before the start of the file is damage as well.
  std::string negative = whole;
  negative[negative.find("JA1ABC") + 6 + 1] = '\xFF';
  WriteFile(index, negative);
  auto list = Loaded();
  EXPECT_TRUE(list->IndexStale);
  EXPECT_EQ(list->Entry(0).Offset, 0);
}

// Without the text file, the build warns with the text file's name. SaveIndex then leaves the old
// index file untouched.
TEST_F(TUserListTest, FailedBuildLeavesTheIndexFileForTheNextStart) {
  WriteFile(index, "old index");
  auto list = Loaded();  // no text file
  ASSERT_EQ(fakes.prompter.shown.size(), 1u);
  EXPECT_EQ(fakes.prompter.ShownUtf8()[0], "KOTAN.USRの読み込みに失敗しました。");
  EXPECT_TRUE(list->BuildFailed());
  list->SaveIndex();
  EXPECT_EQ(ReadFile(index), "old index");
}

// A lone LF or a lone CR counts as one byte of line end, so ";c\n" puts rec2 at 3. The last line
// is indexed even though no line end follows it.
TEST_F(TUserListTest, LineEndsOtherThanCrLfKeepTheOffsetsRight) {
  WriteFile(source, ";c\n" + rec2 + "\r" + rec1);  // the last line has no line end
  auto list = Loaded();
  ASSERT_EQ(list->ItemCount(), 2u);
  EXPECT_EQ(list->Entry(0).Offset, 3);
  EXPECT_EQ(list->FindUser("JA1ABC").JccgNumber, "100101");
}

// The record's fixed columns take 26 bytes and the x's 228 more, so the look-up's 255-byte read
// ends inside "あ". The remark keeps only the x's, while the index entry keeps the full length.
TEST_F(TUserListTest, LongRecordsAreReadToTheirFirst255Bytes) {
  // Byte 255 is the first half of a double-byte character.
  const std::string longRec = Record(" ", "JA1LNG", "", "", "") + std::string(228, 'x') +
                              text::Utf8ToCp932("あ") + std::string(40, 'y');
  WriteFile(source, longRec + "\r\n");
  auto list = Loaded();
  EXPECT_EQ(list->Entry(0).Length, static_cast<std::int32_t>(longRec.size()));
  UserInfo u = list->FindUser("JA1LNG");
  EXPECT_EQ(u.Remarks, std::string(228, 'x'));  // the half character at the cut is left out
}

// The record for JR3XYZ now lies past the end of the shortened file. Reading it throws ZError, and
// the status is restored even though the call throws.
TEST_F(TUserListTest, ARecordThatCannotBeReadRaisesAndRestoresTheStatus) {
  WriteFile(source, rec1 + "\r\n" + rec2 + "\r\n");
  auto list = Loaded();
  WriteFile(source, rec1);  // shortened while the program runs
  status.set("main");
  EXPECT_THROW(list->FindUser("JR3XYZ"), ZError);
  EXPECT_EQ(status.current, "main");
}

}  // namespace
}  // namespace zurozi
