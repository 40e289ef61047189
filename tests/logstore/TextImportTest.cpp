// The text imports: records appended and normalised, the progress box, and the report when
// an import stops early.
#include <gtest/gtest.h>

#include "ExchangeFixtures.h"
#include "logstore/TextImport.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// Each test works on a fresh fixture: Import writes the given bytes to in.txt in a temporary
// folder and imports them into a log that reports through the fake progress box and the fake
// prompter.
class TextImportTest : public ::testing::Test {
 protected:
  // Every call writes to the same path, so a second Import in one test replaces the file's content
  // before reading it.
  ImportReport Import(const std::string& bytes, TextFormat format) {
    testing::WriteFile(path, bytes);
    return ImportTextFile(log, path, format, clock);
  }
  // Builds a 200-byte line padded with blanks, with the call from byte 0 and the six date digits
  // from byte 47, ended by CR LF. For example, HamlogLine("JA1CCC", "") leaves bytes 47 to 52
  // blank, which is the blank date the HAMLOG test stops at.
  std::string HamlogLine(const std::string& call, const std::string& yymmdd) {
    std::string line(200, ' ');
    line.replace(0, call.size(), call);
    line.replace(47, yymmdd.size(), yymmdd);
    return line + "\r\n";
  }

  testing::TempDir dir;
  std::string path = dir / "in.txt";
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  testing::FakeClock clock;  // 2026-12-12
  // The log takes the fake progress box and the fake prompter, so it is declared after them:
  // members are built in declaration order.
  TLog log{progress, prompter};
};

TEST_F(TextImportTest, CsvLinesAreNormalisedAndAppendedAfterTheLog) {
  log.Append(testing::Contact("JA1OLD"));
  // Clearing the flag here means the Modified check at the end can only pass if the import set the
  // flag again.
  log.SetModified(false);
  // The first line carries a lower-case call and mode, a compact date and times without leading
  // zeros. The blank line is skipped. The third line has a call only.
  const ImportReport r = Import(
      "\"\",\"ja1abc\",,,,,,,,,,\"cw\",,\"20240312\",\"930\",\"9:45\",\"z\"\r\n"
      "   \r\n"  // a line of blanks adds nothing
      ",\"jr2xyz\",,,,,,,,,,,,,,,\r\n",
      TextFormat::Csv);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.added, 2u);
  ASSERT_EQ(log.Count(), 3u);
  const TLogItem& first = *log.Get(1);
  EXPECT_EQ(first.Call, "JA1ABC");
  EXPECT_EQ(first.EmType, "CW");
  EXPECT_EQ(first.Date, "2024-03-12");
  EXPECT_EQ(first.StaTime, "09:30");
  EXPECT_EQ(first.EndTime, "09:45");
  EXPECT_EQ(first.JstUtc, "U");
  // Record numbers continue after the contact already in the log, so the entry at index 1 gets
  // number 2.
  EXPECT_EQ(first.RecNo, 2);
  EXPECT_EQ(log.Get(2)->Date, "");  // an empty date is accepted and stays empty
  EXPECT_TRUE(log.Modified());
  EXPECT_TRUE(prompter.shown.empty());
  ASSERT_EQ(progress.starts.size(), 1u);
  EXPECT_EQ(progress.CaptionsUtf8()[0], "CSVファイル → KOTANデータ");
  // The progress maximum is the file's size in bytes, not its line count.
  EXPECT_EQ(progress.starts[0].max, static_cast<int>(testing::ReadFile(path).size()));
  EXPECT_FALSE(progress.visible);
}

TEST_F(TextImportTest, StopsAtALineWithABadDateAndSaysSo) {
  // Only the third line writes its date with slashes. The import stops there, so the fourth line
  // is never added.
  const ImportReport r = Import(
      ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n"
      ",\"JA1BBB\",,,,,,,,,,,,\"2024-03-13\"\r\n"
      ",\"JA1CCC\",,,,,,,,,,,,\"2024/03/14\"\r\n"
      ",\"JA1DDD\",,,,,,,,,,,,\"2024-03-15\"\r\n",
      TextFormat::Csv);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.added, 2u);
  // Line numbers count from 1, so 3 is the line holding the slashed date.
  EXPECT_EQ(r.stopLine, 3u);
  EXPECT_EQ(testing::CallsOf(log), "JA1AAA JA1BBB");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
  EXPECT_EQ(prompter.ShownUtf8()[0],
            "in.txt の 3 行目で取り込みを中止しました。\r\n"
            "'2024/03/14' は正しい日付ではありません\r\n"
            "それまでに追加した交信は 2 件です。");
  EXPECT_FALSE(progress.visible);
}

TEST_F(TextImportTest, HamlogYearsFollowTheClockAndABlankDateStops) {
  // The clock stands at 2026, so "05" becomes 2005 and "99" becomes 1999. The third line's blank
  // date stops the import before JA1DDD.
  const ImportReport r =
      Import(HamlogLine("JA1AAA", "050312") + HamlogLine("JA1BBB", "991231") +
                 HamlogLine("JA1CCC", "") + HamlogLine("JA1DDD", "240101"),
             TextFormat::Hamlog);
  EXPECT_EQ(r.added, 2u);
  EXPECT_EQ(r.stopLine, 3u);
  EXPECT_EQ(log.Get(0)->Date, "2005-03-12");
  EXPECT_EQ(log.Get(1)->Date, "1999-12-31");
  EXPECT_EQ(progress.CaptionsUtf8()[0], "HAMLOGファイル → KOTANデータ");
  ASSERT_EQ(prompter.shown.size(), 1u);

  clock.local.year = 2004;  // the same line read in 2004 is from 1905
  // Clearing the log makes index 0 the record from the second import. With the year at 2004, "05"
  // lies ahead of the clock and goes to 1905.
  log.Clear();
  Import(HamlogLine("JA1AAA", "050312"), TextFormat::Hamlog);
  EXPECT_EQ(log.Get(0)->Date, "1905-03-12");
}

TEST_F(TextImportTest, AFileThatCannotBeOpenedIsReported) {
  // This path is never written. A stopLine of 0 tells that no line was read, and the message still
  // gives the count of 0 added.
  const ImportReport r = ImportTextFile(log, dir / "missing.csv", TextFormat::Csv, clock);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.stopLine, 0u);
  EXPECT_EQ(log.Count(), 0u);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_NE(prompter.ShownUtf8()[0].find("missing.csv を取り込めませんでした。"), std::string::npos);
  EXPECT_NE(prompter.ShownUtf8()[0].find("0 件"), std::string::npos);
  EXPECT_TRUE(progress.starts.empty());
}

// Files that are no text of the format add nothing, and the operator is told why.
TEST_F(TextImportTest, AFileThatIsNotTextOfTheFormatAddsNothing) {
  const std::string csv = ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n";
  // The prose has one comma and no line of either format's shape, so neither reader can take it.
  const std::string prose = "Dear OM,\r\nthanks for the QSO.\r\n";  // one comma, no shape
  struct Case {
    const char* name;
    std::string bytes;
    TextFormat format;
    std::size_t stopLine;
    const char* reason;
  } cases[] = {
      {"a log file", std::string("\x07\x00\x02\x04JA1A", 8) + csv, TextFormat::Csv, 1, "NUL"},
      {"zero bytes", std::string(100000, '\0'), TextFormat::Csv, 1, "行が長すぎます"},
      {"no line end", std::string(100000, 'a'), TextFormat::Csv, 1, "行が長すぎます"},
      {"prose as HAMLOG", prose, TextFormat::Hamlog, 0, "HAMLOGファイルの行が見当たりません"},
      {"HAMLOG as CSV", HamlogLine("JA1AAA", "240312"), TextFormat::Csv, 0,
       "CSVファイルの行が見当たりません（最初の 1 行"},
      {"CSV as HAMLOG", csv + csv, TextFormat::Hamlog, 0, "（最初の 2 行を調べました）"},
      {"NUL on line 3", csv + "\r\n" + std::string("\0", 1) + csv, TextFormat::Csv, 3, "NUL"},
  };
  for (const Case& c : cases) {
    // Clearing the prompter each round makes the size check below count this case's message only.
    // The log needs no reset, since no case adds a record.
    prompter.shown.clear();
    const ImportReport r = Import(c.bytes, c.format);
    EXPECT_FALSE(r.complete) << c.name;
    EXPECT_EQ(r.added, 0u) << c.name;
    EXPECT_EQ(r.stopLine, c.stopLine) << c.name;
    EXPECT_EQ(log.Count(), 0u) << c.name;
    ASSERT_EQ(prompter.shown.size(), 1u) << c.name;
    EXPECT_NE(prompter.ShownUtf8()[0].find(c.reason), std::string::npos)
        << c.name << ": " << prompter.ShownUtf8()[0];
  }
  // The progress starts gather over every round, so this one check covers all seven cases.
  EXPECT_TRUE(progress.starts.empty());  // refused before the import began
}

// A NUL byte after good lines stops the import there, as a bad date does.
TEST_F(TextImportTest, ANulByteLaterInTheFileStopsAtItsLine) {
  const std::string csv = ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n";
  std::string bytes;
  for (int i = 0; i < 30; ++i) bytes += csv;
  bytes += std::string("JA\0", 3) + csv;
  const ImportReport r = Import(bytes, TextFormat::Csv);
  EXPECT_EQ(r.added, 30u);
  EXPECT_EQ(r.stopLine, 31u);
  EXPECT_NE(r.reason.find(SJ("NUL")), std::string::npos);
}

TEST_F(TextImportTest, ProgressMovesAtEachTenthOfTheFile) {
  std::string bytes;
  // Each line is 11 bytes, so the file is 1100 bytes. The ten positions are expected to start at
  // 110 and end at 1100.
  for (int i = 0; i < 100; ++i) bytes += ",\"JA1ABC\"\r\n";
  Import(bytes, TextFormat::Csv);
  EXPECT_EQ(log.Count(), 100u);
  ASSERT_EQ(progress.positions.size(), 10u);
  EXPECT_EQ(progress.positions.front(), static_cast<int>(bytes.size() / 10));
  EXPECT_EQ(progress.positions.back(), static_cast<int>(bytes.size()));
}

}  // namespace
}  // namespace zurozi
