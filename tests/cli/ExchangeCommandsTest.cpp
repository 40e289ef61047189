// zurozi-cli export, import, search and sort, run as the operator would run them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/CliRun.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

// Each test gets its own folder. Cli runs a command there and returns its exit code; Out and Err
// hold that run's output. Exit 2 goes with arguments refused outright, and 1 with a run that
// fails.
class CliTest : public ::testing::Test, public testing::CliFolder {};

// Round trip for each format: 500 generated records are exported, imported into a new log and
// exported again. Both exports must match byte for byte.
TEST_F(CliTest, ExportImportExportGivesTheSameFile) {
  ASSERT_EQ(Cli("gen 500 a.rvk"), 0);
  for (const std::string format : {"csv", "hamlog"}) {
    ASSERT_EQ(Cli("export a.rvk a." + format + " --format " + format), 0) << Err();
    ASSERT_EQ(Cli("import b_" + format + ".rvk a." + format + " --format " + format), 0) << Err();
    EXPECT_NE(Out().find("added 500"), std::string::npos);
    ASSERT_EQ(Cli("export b_" + format + ".rvk b." + format + " --format " + format), 0);
    EXPECT_EQ(testing::ReadFile(dir / ("a." + format)), testing::ReadFile(dir / ("b." + format)))
        << format;
  }
}

// Range 11-20 in the old format, read back as a log, adds 10 records. A reversed range is an
// argument error (2); a missing input file fails the run (1).
TEST_F(CliTest, ARangeAndTheOldFormatAppendedAsALog) {
  ASSERT_EQ(Cli("gen 50 a.rvk"), 0);
  ASSERT_EQ(Cli("export a.rvk a.w31 --format old --range 11-20"), 0) << Err();
  ASSERT_EQ(Cli("import c.rvk a.w31 --format log"), 0) << Err();
  EXPECT_NE(Out().find("added 10"), std::string::npos);
  EXPECT_EQ(Cli("export a.rvk x.csv --format csv --range 20-11"), 2);
  EXPECT_EQ(Cli("import c.rvk missing.rvk --format log"), 1);
}

TEST_F(CliTest, AnImportThatStopsKeepsWhatCameBeforeAndSaysWhere) {
  testing::WriteFile(dir / "in.csv",
                     ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n"
                     ",\"JA1BBB\",,,,,,,,,,,,\"2024.03.13\"\r\n"
                     ",\"JA1CCC\",,,,,,,,,,,,\"2024-03-14\"\r\n");
  EXPECT_EQ(Cli("import log.rvk in.csv --format csv"), 1);
  EXPECT_NE(Err().find("in.csv の 2 行目で取り込みを中止しました。"), std::string::npos) << Err();
  EXPECT_NE(Err().find("それまでに追加した交信は 1 件です。"), std::string::npos);
  ASSERT_EQ(Cli("search log.rvk --call 'JA1*'"), 0);
  // The header shows the pattern in brackets and the hit count right-aligned in five places.
  EXPECT_EQ(Out().substr(0, Out().find('\n')), "ｺｰﾙｻｲﾝによる検索の結果 [JA1*]  (    1件)");
  EXPECT_NE(Out().find("\"Call\":\"JA1AAA\""), std::string::npos);
}

// The export prints "written N". substr(8) skips "written " to take N, which the first import must
// report as added. Importing the same file again adds 0 and warns.
TEST_F(CliTest, AdifOutAndInAndTheSameFileTwiceAddsNothing) {
  ASSERT_EQ(Cli("gen 300 a.rvk"), 0);
  for (const std::string format : {"adif", "adx"}) {
    ASSERT_EQ(Cli("export a.rvk a." + format + " --format " + format), 0) << Err();
    const std::string written = Out();
    ASSERT_EQ(Cli("import b_" + format + ".rvk a." + format + " --format " + format), 0) << Err();
    EXPECT_NE(Out().find("added " + written.substr(8, written.find('\n') - 8)), std::string::npos)
        << written << Out();
    ASSERT_EQ(Cli("import b_" + format + ".rvk a." + format + " --format " + format), 0) << Err();
    EXPECT_NE(Out().find("added 0\n"), std::string::npos);
    EXPECT_NE(Err().find("件は追加していません。"), std::string::npos);
  }
  ASSERT_EQ(Cli("export a.rvk part.adi --format adif --range 11-20"), 0) << Err();
  // Ten records, less the deleted ones among them.
  const std::string part = testing::ReadFile(dir / "part.adi");
  std::size_t records = 0;
  // Each <EOR> closes one record; searching from at + 1 moves past the mark just found.
  for (auto at = part.find("<EOR>"); at != std::string::npos; at = part.find("<EOR>", at + 1)) ++records;
  EXPECT_EQ(Out(), "written " + std::to_string(records) + "\n");
  // The generated log holds deleted records, which the export skips, so the ten-record range
  // writes between 5 and 10.
  EXPECT_GE(records, 5u);
  EXPECT_LE(records, 10u);
}

// Unlike the CSV import, ADIF skips the record with the impossible date 20240230 and saves records
// 1 and 3. It then exits with 1 and names the record and field.
TEST_F(CliTest, AnAdifImportWithABadRecordSavesTheRestAndExitsWithOne) {
  testing::WriteFile(dir / "in.adi",
                     "<CALL:6>JA1AAA <QSO_DATE:8>20240312 <TIME_ON:4>1230 <EOR>\n"
                     "<CALL:6>JA1BBB <QSO_DATE:8>20240230 <TIME_ON:4>1230 <EOR>\n"
                     "<CALL:6>JA1CCC <QSO_DATE:8>20240314 <TIME_ON:4>1230 <EOR>\n");
  EXPECT_EQ(Cli("import log.rvk in.adi --format adif"), 1);
  EXPECT_NE(Out().find("added 2\n"), std::string::npos);
  EXPECT_NE(Err().find("2 件目: QSO_DATE '20240230' は正しい日付ではありません"), std::string::npos)
      << Err();
  ASSERT_EQ(Cli("dump log.rvk"), 0);
  EXPECT_NE(Out().find("JA1CCC"), std::string::npos);
  // "adi" is a file extension but not a format name, so the arguments are refused with 2.
  EXPECT_EQ(Cli("import log.rvk in.adi --format adi"), 2);  // not a format name
}

// A hyphenated date with one-digit parts is accepted and shown as 2024-03-11. Slashes are a bad
// value, exit 1, while an unknown sort key is an argument error, exit 2.
TEST_F(CliTest, SearchByDateAndSort) {
  testing::WriteFile(dir / "in.csv",
                     ",\"JA2BBB\",,,,,,,,,,,,\"2024-03-12\",\"10:00\"\r\n"
                     ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-11\",\"10:00\"\r\n");
  ASSERT_EQ(Cli("import log.rvk in.csv --format csv"), 0) << Err();
  ASSERT_EQ(Cli("search log.rvk --date 2024-3-11"), 0);
  EXPECT_EQ(Out().substr(0, Out().find('\n')), "交信日による検索の結果 [2024-03-11]  (    1件)");
  EXPECT_EQ(Cli("search log.rvk --date 2024/3/11"), 1);
  EXPECT_NE(Err().find("は正しい日付ではありません"), std::string::npos);

  ASSERT_EQ(Cli("sort log.rvk --by date"), 0);
  ASSERT_EQ(Cli("dump log.rvk"), 0);
  EXPECT_LT(Out().find("JA1AAA"), Out().find("JA2BBB"));
  ASSERT_EQ(Cli("sort log.rvk --by call"), 0);
  ASSERT_EQ(Cli("dump log.rvk"), 0);
  EXPECT_LT(Out().find("JA1AAA"), Out().find("JA2BBB"));
  EXPECT_EQ(Cli("sort log.rvk --by name"), 2);
}

// An export never writes over its own log, under any name, and replaces an existing file
// only when told to with --force.
TEST_F(CliTest, ExportRefusesItsInputAndAnExistingFileUnlessForced) {
  ASSERT_EQ(Cli("gen 20 a.rvk"), 0);
  ASSERT_EQ(Cli("gen 10 b.rvk --seed 2"), 0);
  // A symlink to a.rvk, together with the spelling ./a.rvk, tests that the same-file check
  // compares the files themselves and not their names; --force does not lift it.
  ASSERT_EQ(::symlink("a.rvk", (dir / "link.rvk").c_str()), 0);
  const std::string a = testing::ReadFile(dir / "a.rvk"), b = testing::ReadFile(dir / "b.rvk");
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"export a.rvk a.rvk --format csv", "と同じファイルです"},
      {"export a.rvk link.rvk --format hamlog --force", "と同じファイルです"},
      {"export link.rvk ./a.rvk --format old --force", "と同じファイルです"},
      {"export a.rvk b.rvk --format csv", "は既にあります。置き換えるときは --force"},
      {"export a.rvk b.rvk --format old", "は既にあります"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cli(c.args), 1) << c.args;
    EXPECT_NE(Err().find(c.message), std::string::npos) << c.args << ": " << Err();
  }
  // Neither file changes in any refused case; only the final forced export replaces b.rvk.
  EXPECT_EQ(testing::ReadFile(dir / "a.rvk"), a);
  EXPECT_EQ(testing::ReadFile(dir / "b.rvk"), b);
  EXPECT_EQ(Cli("export a.rvk b.rvk --format old --force"), 0) << Err();
  EXPECT_NE(testing::ReadFile(dir / "b.rvk"), b);
}

// A file that is no text of the format, or no file at all, adds nothing, leaves the log as
// it was and starts no new log.
TEST_F(CliTest, AnImportThatTakesNothingWritesNothing) {
  ASSERT_EQ(Cli("gen 20 a.rvk"), 0);
  const std::string a = testing::ReadFile(dir / "a.rvk");
  // The FIFO must be refused by the regular-file check before any read; a read would wait for a
  // writer.
  ASSERT_EQ(::mkfifo((dir / "in.fifo").c_str(), 0600), 0);
  struct Case {
    std::string args;
    const char* message;
  } cases[] = {
      {"import new.rvk a.rvk --format csv", "NUL"},  // a log as CSV
      {"import new.rvk a.rvk --format hamlog", "NUL"},
      {"import new.rvk missing.csv --format csv", "missing.csv を開けません。"},
      {"import new.rvk /dev/zero --format csv", "/dev/zero は通常のファイルではありません。"},
      {"import new.rvk in.fifo --format hamlog", "in.fifo は通常のファイルではありません。"},
      {"import a.rvk a.rvk --format log", "と同じファイルです"},
      {"import a.rvk ./a.rvk --format csv", "と同じファイルです"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cli(c.args), 1) << c.args;
    EXPECT_NE(Err().find(c.message), std::string::npos) << c.args << ": " << Err();
    // No refused import may leave new.rvk behind.
    EXPECT_FALSE(testing::FileExists(dir / "new.rvk")) << c.args;
  }
  EXPECT_EQ(testing::ReadFile(dir / "a.rvk"), a);
}

// Text arguments are UTF-8 and must convert to Shift-JIS whole: Shift-JIS bytes typed as
// they are would otherwise become "?", a wildcard.
TEST_F(CliTest, SearchPatternsMustBeUtf8TextShiftJisHolds) {
  testing::WriteFile(dir / "in.csv", ",\"JA1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n"
                                     ",\"JR1AAA\",,,,,,,,,,,,\"2024-03-12\"\r\n");
  ASSERT_EQ(Cli("import log.rvk in.csv --format csv"), 0) << Err();
  struct Case {
    std::string pattern;
    int code;
  } cases[] = {
      {"JA1*", 0},
      {"J\x83\x41*", 2},       // "ア" in Shift-JIS bytes
      {"J\xF0\x9F\x98\x80*", 2},  // an emoji: valid UTF-8, no Shift-JIS form
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cli("search log.rvk --call '" + c.pattern + "'"), c.code) << c.pattern;
    // The plain pattern must match JA1AAA only; a broken one would match JR1AAA too.
    if (c.code == 0) EXPECT_EQ(Out().find("JR1AAA"), std::string::npos);
    else EXPECT_NE(Err().find("Shift-JIS"), std::string::npos) << Err();
  }
}

}  // namespace
}  // namespace zurozi
