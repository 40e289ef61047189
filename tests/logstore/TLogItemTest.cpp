#include <gtest/gtest.h>

#include "common/ZError.h"
#include "logstore/RecordFixtures.h"
#include "logstore/RecordText.h"
#include "logstore/StreamBytes.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"

namespace zurozi {
namespace {

using namespace testing;

TLogItem ReadBack(const std::string& bytes, int version) {
  MemorySource src(bytes);
  TReader r(src);
  TLogItem item;
  item.ReadFrom(r, version);
  EXPECT_EQ(r.GetPosition(), bytes.size());
  return item;
}

TEST(TLogItem, FullRecordRoundTripsAndBaseTextsAreCutTo255Bytes) {
  auto rec = FullRecord();
  TLogItem back = ReadBack(Written([&](TWriter& w) { rec->WriteTo(w); }), 7);
  EXPECT_TRUE(back.SameData(*rec));

  // Base texts hold 255 bytes at most; the cut never keeps half of a double-byte character.
  // 202 single bytes, then double-byte characters: byte 255 would be the first half of one.
  rec->Rmks = std::string(202, 'a');
  for (int i = 0; i < 40; ++i) rec->Rmks += SJ("漢");
  rec->HisQTH = std::string(201, 'a') + rec->Rmks.substr(202);  // here 255 bytes fit exactly
  rec->Memo = std::string(1000, 'm');                           // tagged: any length
  back = ReadBack(Written([&](TWriter& w) { rec->WriteTo(w); }), 7);
  EXPECT_EQ(back.Rmks, rec->Rmks.substr(0, 254));
  EXPECT_EQ(back.HisQTH, rec->HisQTH.substr(0, 255));
  EXPECT_EQ(back.Memo, rec->Memo);
}

TEST(TLogItem, OlderVersionsLeaveTheirMissingFieldsEmpty) {
  struct Case {
    int version;
    bool hasCardRmks, hasCalledBy;
  };
  for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{6, true, true},
                        Case{7, true, true}}) {
    TLogItem item = ReadBack(StoredRecord(c.version, "JA1AAA", 0, "cr", "memo", "by"), c.version);
    EXPECT_EQ(item.Call, "JA1AAA");
    EXPECT_EQ(item.Date, "2024-01-05");
    EXPECT_EQ(item.CardRmks, c.hasCardRmks ? "cr" : "");
    EXPECT_EQ(item.Memo, c.hasCardRmks ? "memo" : "");
    EXPECT_EQ(item.CalledBy, c.hasCalledBy ? "by" : "");
    EXPECT_EQ(item.QslCards.Count(), 0u);
    EXPECT_EQ(item.QslCards.SelIndex, c.version >= 7 ? -1 : 0);
  }
}

TEST(TLogItem, CopyFromMakesADeepCopyOfTheCards) {
  auto rec = FullRecord();
  rec->RecNo = 12;
  TLogItem copy;
  copy.CopyFrom(*rec);
  EXPECT_TRUE(copy.SameData(*rec));
  EXPECT_EQ(copy.RecNo, 12);
  copy.QslCards[0].Card->FileName = "changed";
  EXPECT_EQ(rec->QslCards[0].Card->FileName, "/cards/a.jpg");
}

TEST(TLogItem, TemplateMatch) {
  TLogItem record;
  record.Call = "JA1ZZZ";
  record.Rmks = "QRP 5W";
  record.QslFlags = QslReceived | QslDeleted;
  record.QrpFlags = 0x1;

  TLogItem tmpl;
  EXPECT_TRUE(tmpl.Matches(record));  // an empty template matches everything
  tmpl.QslFlags = QslReceived;
  EXPECT_TRUE(tmpl.Matches(record));  // deleted or not
  tmpl.Rmks = "*QRP*";
  EXPECT_TRUE(tmpl.Matches(record));
  tmpl.Rmks = "*QRO*";
  EXPECT_FALSE(tmpl.Matches(record));
  tmpl.Rmks.clear();
  tmpl.Grid = "PM95";  // a non-empty condition never matches an empty field
  EXPECT_FALSE(tmpl.Matches(record));
  tmpl.Grid.clear();
  tmpl.QrpFlags = 0x3;  // his QRP and QRPP both required
  EXPECT_FALSE(tmpl.Matches(record));
  tmpl.QrpFlags = 0;
  tmpl.Memo = "anything";  // the memo is not compared
  tmpl.QslRoute = 3;       // nor the route
  EXPECT_TRUE(tmpl.Matches(record));
}

TEST(TLogItem, FlagToggleRules) {
  TLogItem r;
  r.QslRoute = RouteNoQsl;
  EXPECT_FALSE(r.ToggleFlag(QslSent));
  EXPECT_EQ(r.QslFlags, 0);
  EXPECT_TRUE(r.ToggleFlag(QslReceived));
  EXPECT_EQ(r.QslFlags, QslReceived);
  EXPECT_TRUE(r.ToggleFlag(QslDeleted));
  EXPECT_FALSE(r.ToggleFlag(QslReceived));  // a deleted record keeps its other flags
  EXPECT_EQ(r.QslFlags, QslReceived | QslDeleted);
  EXPECT_TRUE(r.ToggleFlag(QslDeleted));
  EXPECT_EQ(r.QslFlags, QslReceived);
}

TEST(TLogItem, NormalizeCleansImportedRecords) {
  TLogItem r;
  r.Call = SJ("　ja1ｺﾞｺﾞ ");
  r.Date = "20240105";
  r.StaTime = "930";
  r.EndTime = " 9:45";
  r.JstUtc = "u";
  r.HisName = " yamada ";  // not among the trimmed fields
  r.Normalize();
  EXPECT_EQ(r.Call, "JA1B@B@");
  EXPECT_EQ(r.Date, "2024-01-05");
  EXPECT_EQ(r.StaTime, "09:30");
  EXPECT_EQ(r.EndTime, "09:45");
  EXPECT_EQ(r.JstUtc, "U");
  EXPECT_EQ(r.HisName, " yamada ");
  r.Date = "2024-*";
  EXPECT_NO_THROW(r.Normalize());  // wildcards are left for the searches
  r.Date = "2024-13-01";
  EXPECT_THROW(r.Normalize(), EConvertError);
  // A lead byte the keyboard fix does not know (F9), then "ﾞ": the fix makes a full-width
  // blank at the end, which is trimmed as well, so that an export reads back the same.
  r.Date.clear();
  r.Cross = std::string("\xE7\"\xF9\x81\x81\xDE", 6);
  r.Normalize();
  EXPECT_EQ(r.Cross, std::string("\xE7\"\xF9\x81", 4));
}

TEST(RecordText, DatesAndTimes) {
  EXPECT_EQ(NormalizeDate("20240105"), "2024-01-05");
  EXPECT_EQ(NormalizeDate("2024-1-5"), "2024-01-05");
  EXPECT_EQ(NormalizeDate("2000-02-29 "), "2000-02-29");
  EXPECT_EQ(NormalizeDate(" 2000-02-29"), "2000-02-02");  // only the first 10 bytes count
  EXPECT_EQ(NormalizeDate("  "), "");
  EXPECT_EQ(NormalizeDate("85-1-2"), "0085-01-02");  // no century added
  for (const char* bad : {"2024-13-01", "2023-02-29", "2024-01", "abcdefgh", "1900-02-29"})
    EXPECT_THROW(NormalizeDate(bad), EConvertError) << bad;
  for (const char* t : {"930", "0930", "9:30"}) EXPECT_EQ(NormalizeTime(t), "09:30") << t;
  EXPECT_EQ(NormalizeTime("2359"), "23:59");
  // A double-byte character is never cut by the inserted colon.
  EXPECT_EQ(NormalizeTime("0" + SJ("刀") + "@"), "0:" + SJ("刀") + "@");
  EXPECT_EQ(NormalizeTime(""), "");
}

TEST(RecordText, ShownForms) {
  EXPECT_EQ(FormatCallArea("", "JA1ZZZ", "1"), "JA1ZZZ /1   ");
  EXPECT_EQ(FormatCallArea("KH6", "JA1ZZZ", "1"), "KH6/JA1ZZZ");
  EXPECT_EQ(FormatCallArea("", "JA1ZZZ", ""), "JA1ZZZ");
  EXPECT_EQ(ZoneName("Z"), "UTC");
  EXPECT_EQ(ZoneName("UZ"), "UTC");
  EXPECT_EQ(ZoneName("u"), "JST");
  EXPECT_EQ(ZoneName(""), "JST");
  EXPECT_EQ(QslRouteLetter(1, 0), 'D');
  EXPECT_EQ(QslRouteLetter(1, QslExcluded), 'P');
  EXPECT_EQ(QslRouteLetter(3, 0), 'N');
  EXPECT_EQ(QslRouteLetter(9, 0), ' ');
  EXPECT_EQ(QslMarks(QslSent | QslExcluded), "* *");
}

}  // namespace
}  // namespace zurozi
