// zurozi-cli's log commands, run as the operator runs them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/CliRun.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace testing;

TEST(LogCommands, GenInfoDumpAndCopy) {
  TempDir dir;
  ASSERT_EQ(RunCli("gen 200 " + dir / "A.RVK" + " --seed 7").first, 0);
  auto [code, info] = RunCli("info " + dir / "A.RVK");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(info.rfind("version 7\nrecords 200\ndeleted ", 0), 0u) << info;

  auto [dumpCode, dump] = RunCli("dump " + dir / "A.RVK");
  EXPECT_EQ(dumpCode, 0);
  EXPECT_EQ(dump.rfind("{\"RecNo\":1,\"Cross\":", 0), 0u);
  EXPECT_NE(dump.find("\"QslCards\":{\"SelIndex\":"), std::string::npos);
  EXPECT_NE(dump.find("\"HisQTH\":\"東京都"), std::string::npos);  // UTF-8 out
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 200);

  // The same seed gives the same log; copy writes identical bytes.
  ASSERT_EQ(RunCli("gen 200 " + dir / "B.RVK" + " --seed 7").first, 0);
  EXPECT_EQ(ReadFile(dir / "A.RVK"), ReadFile(dir / "B.RVK"));
  ASSERT_EQ(RunCli("copy " + dir / "A.RVK " + dir / "C.RVK").first, 0);
  EXPECT_EQ(ReadFile(dir / "A.RVK"), ReadFile(dir / "C.RVK"));
}

TEST(LogCommands, BadFilesAndArgumentsFailWithAMessage) {
  TempDir dir;
  WriteFile(dir / "bad.RVK", std::string("\x07\x00\x02\x04\x05", 5));
  struct Case {
    std::string args;
    int code;
  };
  const Case cases[] = {
      {"info " + dir / "missing.RVK", 1},
      {"dump " + dir / "bad.RVK", 1},
      {"copy " + dir / "bad.RVK " + dir / "out.RVK", 1},
      {"gen ten " + dir / "x.RVK", 2},
      {"copy onlyone", 2},
      {"nosuchcommand", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(RunCli(c.args).first, c.code) << c.args;
  // The damaged log's first record is broken: the copy holds no records.
  EXPECT_EQ(ReadFile(dir / "out.RVK"), std::string("\x07\x00", 2));
  EXPECT_FALSE(FileExists(dir / "bad.RVK.damaged"));  // reading leaves no files behind
}

// A log is never written over its own input, under any name, and an existing log is
// replaced only when told to with --force.
TEST(LogCommands, OutputsAreNeverTheInputAndReplaceALogOnlyWhenForced) {
  CliFolder run;
  ASSERT_EQ(run.Cli("gen 20 A.RVK"), 0);
  ASSERT_EQ(run.Cli("gen 10 B.RVK --seed 2"), 0);
  ASSERT_EQ(::symlink("A.RVK", (run.dir / "L.RVK").c_str()), 0);
  ASSERT_EQ(::link((run.dir / "A.RVK").c_str(), (run.dir / "H.RVK").c_str()), 0);
  const std::string a = ReadFile(run.dir / "A.RVK"), b = ReadFile(run.dir / "B.RVK");
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"gen 5 B.RVK", "B.RVK は既にあります。置き換えるときは --force を付けてください。"},
      {"gen 5 L.RVK", "は既にあります"},
      {"copy A.RVK B.RVK", "は既にあります"},
      {"copy A.RVK A.RVK --force", "A.RVK は入力ファイル A.RVK と同じファイルです。"},
      {"copy A.RVK L.RVK --force", "と同じファイルです"},  // a link to the input
      {"copy L.RVK H.RVK --force", "と同じファイルです"},  // a second name of the input
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run.Cli(c.args), 1) << c.args;
    EXPECT_NE(run.Err().find(c.message), std::string::npos) << c.args << ": " << run.Err();
  }
  EXPECT_EQ(ReadFile(run.dir / "A.RVK"), a);
  EXPECT_EQ(ReadFile(run.dir / "B.RVK"), b);
  ASSERT_EQ(run.Cli("copy A.RVK B.RVK --force"), 0) << run.Err();
  EXPECT_EQ(ReadFile(run.dir / "B.RVK"), a);
  EXPECT_EQ(run.Cli("gen 5 B.RVK --force"), 0);
}

// A FIFO given as a log is refused at once; reading it would wait for a writer for ever.
TEST(LogCommands, AFifoIsRefusedNotWaitedFor) {
  CliFolder run;
  ASSERT_EQ(::mkfifo((run.dir / "F.RVK").c_str(), 0600), 0);
  for (const char* args : {"info F.RVK", "dump F.RVK", "copy F.RVK OUT.RVK", "sort F.RVK --by call"}) {
    EXPECT_EQ(run.Cli(args), 1) << args;
    EXPECT_NE(run.Err().find("F.RVK は通常のファイルではありません。"), std::string::npos)
        << args << ": " << run.Err();
  }
  EXPECT_FALSE(FileExists(run.dir / "OUT.RVK"));
}

// A log cut inside its third record: dump and copy report the damage on stderr, still give
// the two records before it and exit with 1; the damaged file stays as it was.
TEST(LogCommands, DamagedLogGivesTheRecordsBeforeTheDamage) {
  TempDir dir;
  for (const char* n : {"2", "3", "5"})
    ASSERT_EQ(RunCli(std::string("gen ") + n + " " + dir / (std::string(n) + ".RVK") + " --seed 3").first, 0);
  const std::string two = ReadFile(dir / "2.RVK"), three = ReadFile(dir / "3.RVK");
  const std::string five = ReadFile(dir / "5.RVK");
  ASSERT_EQ(five.compare(0, three.size(), three), 0);  // the same records, one after another
  const std::string cut = five.substr(0, (two.size() + three.size()) / 2);
  const std::string damaged = dir / "CUT.RVK";
  WriteFile(damaged, cut);
  auto reportsTheDamage = [&](const std::string& err) {
    EXPECT_NE(err.find("CUT.RVK は壊れています。"), std::string::npos) << err;
    EXPECT_NE(err.find(std::to_string(two.size()) + " バイト目"), std::string::npos) << err;
    EXPECT_NE(err.find("読み込んだ交信 2 件"), std::string::npos) << err;
  };

  const CliOutput dump = RunCliWithErrors("dump " + damaged);
  EXPECT_EQ(dump.code, 1);
  EXPECT_EQ(dump.out, RunCli("dump " + dir / "2.RVK").second);
  EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 2);
  reportsTheDamage(dump.err);

  WriteFile(dir / "OUT.RVK", "previous");
  const CliOutput copy = RunCliWithErrors("copy " + damaged + " " + dir / "OUT.RVK --force");
  EXPECT_EQ(copy.code, 1);
  EXPECT_EQ(ReadFile(dir / "OUT.RVK"), two);
  reportsTheDamage(copy.err);

  // Copying the damaged log onto itself would lose the bytes after the damage: refused.
  EXPECT_EQ(RunCli("copy " + damaged + " " + damaged).first, 1);
  EXPECT_EQ(ReadFile(damaged), cut);
  EXPECT_FALSE(FileExists(damaged + ".damaged"));
}

// Killing a copy at any moment leaves either no target or the whole previous one.
TEST(LogCommands, KilledCopyNeverLeavesAHalfWrittenTarget) {
  TempDir dir;
  ASSERT_EQ(RunCli("gen 20000 " + dir / "IN.RVK").first, 0);
  WriteFile(dir / "OUT.RVK", "previous");
  const std::string in = ReadFile(dir / "IN.RVK");
  for (int delayUs : {0, 2000, 5000, 10000, 20000, 40000, 80000}) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(CliPath().c_str(), "zurozi-cli", "copy", (dir / "IN.RVK").c_str(),
              (dir / "OUT.RVK").c_str(), "--force", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(delayUs);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::string out = ReadFile(dir / "OUT.RVK");
    EXPECT_TRUE(out == "previous" || out == in) << "after " << delayUs << "us: " << out.size();
    WriteFile(dir / "OUT.RVK", "previous");
  }
}

}  // namespace
}  // namespace zurozi
