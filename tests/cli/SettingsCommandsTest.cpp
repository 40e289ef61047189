// zurozi-cli settings INI, run as the operator would run it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/CliRun.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;
using testing::WriteFile;

TEST(SettingsCommands, PrintsTheSavedFormWithoutTouchingTheFile) {
  TempDir dir;
  std::string path = dir / "JA1ZZZ.INI";
  std::string before = text::Utf8ToCp932(
      "[Freq]\r\na=7\r\nb=14\r\n[Main]\r\nTop=5\r\n[Environment]\r\nAutoSave=0x3C\r\n"
      "当方名前=山田\r\n");
  WriteFile(path, before);
  auto [code, out] = RunCli("settings " + path);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.find("[Freq]"), std::string::npos);
  EXPECT_NE(out.find("[Main]\nTop=5\n"), std::string::npos);
  EXPECT_NE(out.find("AutoSave=60\n"), std::string::npos);
  EXPECT_NE(out.find("当方名前=山田\n"), std::string::npos);
  EXPECT_NE(out.find("[一覧表項目]\nCalledBy=\"ＣＱ,呼出,相手ＣＱ,相手呼出\"\nFreq=\"7,14\"\n"),
            std::string::npos);
  EXPECT_NE(out.find("[Grid]\n"), std::string::npos);
  EXPECT_EQ(ReadFile(path), before);

  EXPECT_EQ(RunCli("settings " + (dir / "MISSING.INI")).first, 1);
  EXPECT_EQ(RunCli("settings").first, 2);
}

// A FIFO is refused at once rather than waited on; a file that holds no section line is
// refused rather than shown as defaults.
TEST(SettingsCommands, RefusesWhatIsNoSettingsFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "FIFO.INI").c_str(), 0600), 0);
  WriteFile(dir / "FLAT.INI", "AutoSave=60\r\n");
  EXPECT_EQ(RunCli("settings " + dir / "FIFO.INI").first, 1);
  EXPECT_EQ(RunCli("settings " + dir / "FLAT.INI").first, 1);
}

}  // namespace
}  // namespace zurozi
