// One writer per log, from the command line: a command that would write a log another
// program holds is refused, and two imports into one log never lose records.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "common/ZError.h"
#include "station/LogLock.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace testing;

// Runs zurozi-cli; its exit code and everything it wrote, standard error included.
std::pair<int, std::string> RunWithErrors(const std::string& args) {
  std::string out;
  std::FILE* p = ::popen(("'" + CliPath() + "' " + args + " 2>&1").c_str(), "r");
  if (!p) return {-1, out};
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = ::pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(WriterLock, CommandsThatWriteAHeldLogAreRefused) {
  TempDir dir;
  const std::string log = dir / "JA1ZZZ.RVK";
  ASSERT_EQ(RunCli("gen 20 " + log).first, 0);
  ASSERT_EQ(RunCli("gen 5 " + dir / "IN.RVK").first, 0);
  ASSERT_EQ(RunCli("export " + dir / "IN.RVK " + dir / "IN.csv --format csv").first, 0);
  const std::string before = ReadFile(log);

  LogLock program(log, SJ("JA1ZZZ (ZurozI)"));
  for (const std::string& args :
       {"import " + log + " " + dir / "IN.csv --format csv", "import " + log + " " + dir / "IN.RVK --format log",
        "sort " + log + " --by call", "copy " + dir / "IN.RVK " + log + " --force",
        "gen 3 " + log + " --force", "export " + dir / "IN.RVK " + log + " --format old --force"}) {
    auto [code, said] = RunWithErrors(args);
    EXPECT_NE(code, 0) << args;
    EXPECT_NE(said.find("JA1ZZZ.RVK は JA1ZZZ (ZurozI)"), std::string::npos) << args << "\n" << said;
  }
  EXPECT_EQ(ReadFile(log), before);
  // Reading a held log is no writing.
  EXPECT_EQ(RunCli("info " + log).first, 0);
}

// Two imports into one log at once: each either adds all its records or is refused, and the
// log ends holding every record an import said it added.
TEST(WriterLock, TwoImportsAtOnceNeverLoseRecords) {
  TempDir dir;
  const std::string log = dir / "JA1ZZZ.RVK";
  ASSERT_EQ(RunCli("gen 5000 " + dir / "IN.RVK").first, 0);
  ASSERT_EQ(RunCli("export " + dir / "IN.RVK " + dir / "IN.csv --format csv").first, 0);
  ASSERT_EQ(RunCli("gen 10 " + log).first, 0);
  const std::string import = "'" + CliPath() + "' import " + log + " " + dir / "IN.csv" +
                             " --format csv 2>/dev/null";
  std::size_t expected = 10;
  for (int round = 0; round < 3; ++round) {
    std::FILE* first = ::popen(import.c_str(), "r");
    std::FILE* second = ::popen(import.c_str(), "r");
    ASSERT_TRUE(first && second);
    int succeeded = 0;
    for (std::FILE* p : {first, second}) {
      std::string out;
      char buf[256];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
      const int status = ::pclose(p);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        EXPECT_EQ(out.rfind("added 5000\n", 0), 0u) << out;
        ++succeeded;
      }
    }
    EXPECT_GE(succeeded, 1);
    expected += 5000 * static_cast<std::size_t>(succeeded);
    const std::string info = RunCli("info " + log).second;
    EXPECT_NE(info.find("records " + std::to_string(expected) + "\n"), std::string::npos) << info;
  }
}

}  // namespace
}  // namespace zurozi
