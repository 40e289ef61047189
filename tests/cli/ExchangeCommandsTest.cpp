// zurozi-cli export, import, search and sort, run as the operator would run them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "support/CliRun.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

class CliTest : public ::testing::Test {
 protected:
  // Runs zurozi-cli in the test's folder; standard output and error go to files there, since
  // the messages of a stopped import are on standard error.
  int Cli(const std::string& args) {
    const std::string command = "cd '" + dir.path() + "' && '" + testing::CliPath() + "' " +
                                args + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() { return testing::ReadFile(dir / "out.txt"); }
  std::string Err() { return testing::ReadFile(dir / "err.txt"); }

  testing::TempDir dir;
};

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
  EXPECT_EQ(Out().substr(0, Out().find('\n')), "ｺｰﾙｻｲﾝによる検索の結果 [JA1*]  (    1件)");
  EXPECT_NE(Out().find("\"Call\":\"JA1AAA\""), std::string::npos);
}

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
  for (auto at = part.find("<EOR>"); at != std::string::npos; at = part.find("<EOR>", at + 1)) ++records;
  EXPECT_EQ(Out(), "written " + std::to_string(records) + "\n");
  EXPECT_GE(records, 5u);
  EXPECT_LE(records, 10u);
}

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
  EXPECT_EQ(Cli("import log.rvk in.adi --format adi"), 2);  // not a format name
}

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

}  // namespace
}  // namespace zurozi
