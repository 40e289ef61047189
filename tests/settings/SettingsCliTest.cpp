// zurozi-cli settings INI, run as the operator would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The command's standard output and exit code.
std::pair<std::string, int> RunCli(const std::string& args) {
  // ZUROZI_BUILD_DIR must name the folder that holds zurozi-cli; a missing variable is reported,
  // but the run goes on from the current folder.
  const char* build = std::getenv("ZUROZI_BUILD_DIR");
  EXPECT_NE(build, nullptr);
  // Standard error is discarded, so only what the command prints to standard output is compared.
  std::string command = std::string(build ? build : ".") + "/zurozi-cli " + args + " 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  // Reads until fread returns 0 at the end of the pipe.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  int status = ::pclose(pipe);
  // The exit code counts only when the process exited normally; a process killed by a signal gives
  // -1.
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(SettingsCli, PrintsTheSavedFormWithoutTouchingTheFile) {
  TempDir dir;
  std::string path = dir / "JA1ZZZ.INI";
  std::string before = text::Utf8ToCp932(
      "[Freq]\r\na=7\r\nb=14\r\n[Main]\r\nTop=5\r\n[Environment]\r\nAutoSave=0x3C\r\n"
      "当方名前=山田\r\n");
  WriteFile(path, before);
  auto [out, code] = RunCli("settings " + path);
  EXPECT_EQ(code, 0);
  // The older [Freq] list section is not printed on its own, though its items show up in the list
  // section below.
  EXPECT_EQ(out.find("[Freq]"), std::string::npos);
  EXPECT_NE(out.find("[Main]\nTop=5\n"), std::string::npos);
  // The stored hex 0x3C is printed in its saved form, decimal 60.
  EXPECT_NE(out.find("AutoSave=60\n"), std::string::npos);
  // The Japanese key and value are found as UTF-8 in the output.
  EXPECT_NE(out.find("当方名前=山田\n"), std::string::npos);
  EXPECT_NE(out.find("[一覧表項目]\nCalledBy=\"ＣＱ,呼出,相手ＣＱ,相手呼出\"\nFreq=\"7,14\"\n"),
            std::string::npos);
  EXPECT_NE(out.find("[Grid]\n"), std::string::npos);
  // Printing leaves the file byte for byte as it was.
  EXPECT_EQ(ReadFile(path), before);

  // A missing file exits with 1 and a missing argument with 2.
  EXPECT_EQ(RunCli("settings " + (dir / "MISSING.INI")).second, 1);
  EXPECT_EQ(RunCli("settings").second, 2);
}

}  // namespace
}  // namespace zurozi
