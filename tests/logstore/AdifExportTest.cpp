// Exporting to ADIF files: what is written over a range or a search result, what is left
// out and told once, and a failed export.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExchangeFixtures.h"
#include "logstore/AdifExport.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

class AdifExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD"}) {
      log.Append(testing::Contact(call, "2024-03-12", "21:30"));
      log.Get(log.Count() - 1)->EmType = "CW";
    }
  }

  testing::TempDir dir;
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  testing::FakeClock clock;  // 2026-12-12 21:30 JST
  TLog log{progress, prompter};
};

// The range is from record 2 to record 3 inclusive, counted from 1, so JA1BBB and JA1CCC are
// written and JA1AAA is not.
TEST_F(AdifExportTest, ARangeWithItsHeaderAndCaption) {
  const std::string path = dir / "out.adi";
  const AdifExportResult r = ExportLogRangeAdif(log, path, AdifFormat::Adi, 2, 3, clock);
  ASSERT_TRUE(r.fileWritten);
  EXPECT_EQ(r.tally.written, 2u);
  const std::string file = testing::ReadFile(path);
  // The +7 keeps "<EOH>" (5 bytes) and its CR LF (2); the timestamp 123000 is nine hours before
  // the clock's 21:30 JST.
  EXPECT_EQ(file.substr(0, file.find("<EOH>") + 7),
            "REZEZA98 ADIF export\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:8>REZEZA98 "
            "<PROGRAMVERSION:7>1.3.001 <CREATED_TIMESTAMP:15>20261212 123000 <EOH>\r\n");
  // Each contact's 21:30 is written nine hours earlier, as TIME_ON 1230.
  EXPECT_NE(file.find("<CALL:6>JA1BBB <QSO_DATE:8>20240312 <TIME_ON:4>1230 <MODE:2>CW"),
            std::string::npos);
  EXPECT_NE(file.find("<CALL:6>JA1CCC"), std::string::npos);
  EXPECT_EQ(file.find("JA1AAA"), std::string::npos);
  EXPECT_EQ(progress.CaptionsUtf8(), std::vector<std::string>{"KOTANデータ → ADIFファイル"});
  // The progress runs over zero-based positions, so records 2 to 3 give 1 to 2, and it is hidden
  // again once the export ends.
  EXPECT_EQ(progress.starts[0].min, 1);
  EXPECT_EQ(progress.starts[0].max, 2);
  EXPECT_FALSE(progress.visible);
  EXPECT_TRUE(prompter.shown.empty());  // nothing was left out
}

TEST_F(AdifExportTest, WhatIsLeftOutIsToldOnce) {
  // One kind of trouble per record: deleted, no date, a Japanese name and QTH, and a mode ADIF
  // lacks. The single message sums them, so only JA1CCC and JA1DDD count as written.
  log.Get(0)->QslFlags |= QslDeleted;
  log.Get(1)->Date = "";
  log.Get(2)->HisName = SJ("山田");
  log.Get(2)->HisQTH = SJ("東京都");
  log.Get(3)->EmType = "V3";
  const std::string path = dir / "out.adi";
  const AdifExportResult r = ExportLogRangeAdif(log, path, AdifFormat::Adi, 1, 4, clock);
  ASSERT_TRUE(r.fileWritten);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Information);
  EXPECT_EQ(prompter.ShownUtf8()[0],
            "ADIFファイルに 2 件の交信を書き出しました。\r\n"
            "削除済みの 1 件は書き出していません。\r\n"
            "コールサイン・日付・開始時刻の読めない 1 件は書き出していません。\r\n"
            "ADIF にない電波形式 (V3) の 1 件は MODE を省いて書き出しました。\r\n"
            "ADI に書けない日本語などの項目 2 個は省きました (ADX ならば書き出せます)。");
  // The same records as ADX: the Japanese texts are written.
  prompter.shown.clear();
  const AdifExportResult x = ExportLogRangeAdif(log, dir / "out.adx", AdifFormat::Adx, 1, 4, clock);
  // ADX writes the two Japanese fields in their _INTL forms, so neither is counted as left out.
  EXPECT_EQ(x.tally.nonAsciiFields, 0u);
  EXPECT_NE(testing::ReadFile(dir / "out.adx").find("<NAME_INTL>山田</NAME_INTL>"), std::string::npos);
}

TEST_F(AdifExportTest, SearchResultsInTheirOrder) {
  // Results are written in the vector's order, not the log's, and the progress runs over their
  // positions 0 and 1.
  const std::vector<const TLogItem*> results = {log.Get(3), log.Get(0)};
  const AdifExportResult r =
      ExportSearchResultsAdif(results, dir / "r.adx", AdifFormat::Adx, clock, progress, prompter);
  ASSERT_TRUE(r.fileWritten);
  const std::string file = testing::ReadFile(dir / "r.adx");
  EXPECT_LT(file.find("JA1DDD"), file.find("JA1AAA"));
  // The last 20 bytes are the two closing tags, each with its line break: 10+2+6+2.
  EXPECT_EQ(file.substr(file.size() - 20), "</RECORDS>\r\n</ADX>\r\n");
  EXPECT_EQ(progress.CaptionsUtf8(), std::vector<std::string>{"検索結果 → ADXファイル"});
  EXPECT_EQ(progress.starts[0].min, 0);
  EXPECT_EQ(progress.starts[0].max, 1);
}

TEST_F(AdifExportTest, AFailedExportIsReportedAndTheOldFileStays) {
  for (AdifFormat format : {AdifFormat::Adi, AdifFormat::Adx}) {
    prompter.shown.clear();
    // This path fails when the file is created, inside a directory that does not exist; the second
    // case fails when saving, because the target is a directory.
    EXPECT_FALSE(ExportLogRangeAdif(log, dir / "no/such/out.adi", format, 1, 4, clock).fileWritten);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].type, MsgType::Error);
    EXPECT_NE(prompter.ShownUtf8()[0].find("を作成できません"), std::string::npos);

    prompter.shown.clear();
    std::filesystem::create_directories(dir / "taken");
    EXPECT_FALSE(ExportLogRangeAdif(log, dir / "taken", format, 1, 4, clock).fileWritten);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The message names the file and the system's reason under the usual first line.
    EXPECT_EQ(prompter.ShownUtf8()[0].rfind("ファイルの保存に失敗しました。\r\n", 0), 0u);
    EXPECT_NE(prompter.ShownUtf8()[0].find("taken"), std::string::npos);
    EXPECT_FALSE(progress.visible);
  }
  std::size_t files = 0;
  // Only the top level is listed, and the one entry left there is the "taken" directory, which is
  // not a regular file.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 0u);  // no temporary file left behind
}

}  // namespace
}  // namespace zurozi
