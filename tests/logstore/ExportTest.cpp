// The exports: what each writes over which range, their progress captions, and what an
// export that cannot write leaves behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ExchangeFixtures.h"
#include "logstore/CsvLine.h"
#include "logstore/Export.h"
#include "logstore/HamlogLine.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// Four bare records, JA1AAA to JA1DDD, with the third marked deleted. The fakes record every
// progress call and message for the tests to read back.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD"}) log.Append(testing::Contact(call));
    log.Get(2)->QslFlags |= QslDeleted;  // deleted records are exported too
  }
  // Expected file text for 1-based record numbers, built with AppendTextLine so each export is
  // compared with that line writer's output.
  std::string Lines(TextFormat format, std::initializer_list<int> recNos) {
    std::string out;
    for (int n : recNos) AppendTextLine(format, out, *log.Get(static_cast<std::size_t>(n - 1)));
    return out;
  }

  testing::TempDir dir;
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  TLog log{progress, prompter};
};

TEST_F(ExportTest, LogRangeInEachTextFormat) {
  struct Case {
    ExportFormat format;
    TextFormat lines;
    const char* caption;
  } cases[] = {{ExportFormat::Csv, TextFormat::Csv, "KOTANデータ → CSVファイル"},
               {ExportFormat::Hamlog, TextFormat::Hamlog, "KOTANデータ → HAMLOGファイル"}};
  for (const Case& c : cases) {
    // Cleared so each format's progress calls are checked on their own.
    progress = {};
    const std::string path = dir / "out.txt";
    ASSERT_TRUE(ExportLogRange(log, path, c.format, 2, 3));
    EXPECT_EQ(testing::ReadFile(path), Lines(c.lines, {2, 3}));
    ASSERT_EQ(progress.starts.size(), 1u);
    EXPECT_EQ(progress.CaptionsUtf8()[0], c.caption);
    // Records 2 to 3 are two steps, so the progress runs from 1 to 2 and is set at each.
    EXPECT_EQ(progress.starts[0].min, 1);
    EXPECT_EQ(progress.starts[0].max, 2);
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2}));
    // The progress is hidden again when the export ends.
    EXPECT_FALSE(progress.visible);
  }
  // A range beyond the log is clamped to it.
  ASSERT_TRUE(ExportLogRange(log, dir / "all.csv", ExportFormat::Csv, 0, 99));
  EXPECT_EQ(testing::ReadFile(dir / "all.csv"), Lines(TextFormat::Csv, {1, 2, 3, 4}));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ExportTest, SearchResultsInTheirOrderWithTheirCaptions) {
  // Results in reverse log order, record 4 then record 1; the output must keep that order.
  const std::vector<const TLogItem*> results = {log.Get(3), log.Get(0)};
  const std::pair<ExportFormat, const char*> cases[] = {
      {ExportFormat::OldLog, "検索結果 → 旧KOTANデータ"},
      {ExportFormat::Csv, "検索結果 → CSVファイル"},
      {ExportFormat::Hamlog, "検索結果 → HAMLOGファイル"}};
  for (const auto& [format, caption] : cases) {
    progress = {};
    ASSERT_TRUE(ExportSearchResults(results, dir / "r", format, progress, prompter));
    EXPECT_EQ(progress.CaptionsUtf8(), std::vector<std::string>{caption});
    // Unlike the log range, search results count their progress from 0, here 0 to 1 for two
    // records.
    EXPECT_EQ(progress.starts[0].min, 0);
    EXPECT_EQ(progress.starts[0].max, 1);
  }
  // All three formats wrote the same file r, so it now holds the last one, HAMLOG.
  EXPECT_EQ(testing::ReadFile(dir / "r"), Lines(TextFormat::Hamlog, {4, 1}));

  // The old-version file reads back as exactly those records.
  ASSERT_TRUE(ExportSearchResults(results, dir / "old.rvk", ExportFormat::OldLog, progress, prompter));
  TLog back(progress, prompter);
  ASSERT_EQ(back.Load(dir / "old.rvk"), TLog::LoadResult::Loaded);
  EXPECT_EQ(testing::CallsOf(back), "JA1DDD JA1AAA");
  // The old format opens with the two-byte version word 4, low byte first.
  EXPECT_EQ(testing::ReadFile(dir / "old.rvk").substr(0, 2), std::string("\x04\x00", 2));
}

TEST_F(ExportTest, OldVersionOfALogRange) {
  // Records 2 to 4, the deleted JA1CCC included.
  ASSERT_TRUE(ExportLogRange(log, dir / "old.w31", ExportFormat::OldLog, 2, 4));
  EXPECT_EQ(progress.CaptionsUtf8()[0], "KOTANデータ → 旧KOTANデータ");
  TLog back(progress, prompter);
  back.Load(dir / "old.w31");
  EXPECT_EQ(testing::CallsOf(back), "JA1BBB JA1CCC JA1DDD");
}

TEST_F(ExportTest, AFailedExportIsReportedAndLeavesNothingHalfWritten) {
  // Each of the three formats must fail in the same two ways.
  for (ExportFormat format : {ExportFormat::OldLog, ExportFormat::Csv, ExportFormat::Hamlog}) {
    prompter.shown.clear();
    // No such folder: the file cannot even be created.
    EXPECT_FALSE(ExportLogRange(log, dir / "no/such/out.csv", format, 1, 4));
    // Exactly one message per failure, and it is an error.
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].type, MsgType::Error);
    EXPECT_NE(prompter.ShownUtf8()[0].find("no/such/out.csv を作成できません（"), std::string::npos);

    // The target is a folder: everything is written but cannot be put in its place.
    prompter.shown.clear();
    std::filesystem::create_directories(dir / "taken");
    EXPECT_FALSE(ExportLogRange(log, dir / "taken", format, 1, 4));
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The message names the file and the system's reason.
    EXPECT_EQ(prompter.ShownUtf8()[0], "ファイルの保存に失敗しました。\r\n" + dir / "taken" +
                                           " に書き込めません（" + std::strerror(EISDIR) + "）");
    // Even a failed export hides its progress.
    EXPECT_FALSE(progress.visible);
    // Only regular files count, so the taken folder does not; any leftover temporary file would
    // make this nonzero.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 0u);  // no temporary file left behind
  }
}

}  // namespace
}  // namespace zurozi
