// The one write path: the temporary file's name, what a killed save leaves for the next one,
// long names, and links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace testing;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A save killed after its temporary file was made: a child process that ends without
// committing or cleaning up.
void KilledSave(const std::string& target) {
  pid_t pid = ::fork();
  if (pid == 0) {
    AtomicFile* file = new AtomicFile(target);
    file->Write("half", 4);
    ::_exit(0);
  }
  ::waitpid(pid, nullptr, 0);
}

TEST(AtomicFile, TemporaryFilesAreNamedAfterTheirTargetAndLeftoversGoAtTheNextSave) {
  TempDir dir;
  const std::string target = dir / "JA1ZZZ.RVK";
  {
    AtomicFile file(target);
    const auto names = Names(dir.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind(".JA1ZZZ.RVK.zurozi-tmp-", 0), 0u) << names[0];
    EXPECT_EQ(names[0].size(), std::string(".JA1ZZZ.RVK.zurozi-tmp-XXXXXX").size());
  }
  EXPECT_TRUE(Names(dir.path()).empty());  // not committed: nothing left

  KilledSave(target);
  KilledSave(dir / "OTHER.RVK");
  ASSERT_EQ(Names(dir.path()).size(), 2u);
  // A save of the same target in progress meanwhile keeps its temporary file.
  AtomicFile live(target);
  WriteFileAtomically(target, "whole");
  const auto names = Names(dir.path());
  ASSERT_EQ(names.size(), 3u) << names[0];
  EXPECT_EQ(names[0].rfind(".JA1ZZZ.RVK.zurozi-tmp-", 0), 0u);  // the live one
  EXPECT_EQ(names[1].rfind(".OTHER.RVK.zurozi-tmp-", 0), 0u);   // another target's
  EXPECT_EQ(names[2], "JA1ZZZ.RVK");
  EXPECT_EQ(ReadFile(target), "whole");
}

// A 250-byte file name can be saved: the temporary name is shortened to fit, stays the
// target's own, and its leftovers are found again.
TEST(AtomicFile, ALongTargetNameStillFits) {
  TempDir dir;
  const std::string name(246, 'L');
  const std::string target = dir / (name + ".RVK");
  const std::string other = dir / (name + ".RVL");
  KilledSave(target);
  KilledSave(other);
  auto names = Names(dir.path());
  ASSERT_EQ(names.size(), 2u);
  for (const auto& n : names) EXPECT_LE(n.size(), 255u);
  EXPECT_NE(names[0], names[1]);  // two targets sharing a long start get prefixes of their own

  WriteFileAtomically(target, "whole");
  EXPECT_EQ(ReadFile(target), "whole");
  names = Names(dir.path());
  ASSERT_EQ(names.size(), 2u);  // the target and the other target's leftover
  EXPECT_EQ(names[0].rfind(AtomicFile::TempPrefix(name + ".RVL"), 0), 0u);
}

// A link to a file not made yet: the file is made where the link points, the link stays.
TEST(AtomicFile, ALinkToAFileNotYetMadeStaysALink) {
  TempDir dir;
  const std::string link = dir / "JA1ZZZ.RVK";
  ASSERT_EQ(::symlink((dir / "real.RVK").c_str(), link.c_str()), 0);
  WriteFileAtomically(link, "first");
  struct stat st {};
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(dir / "real.RVK"), "first");
}

}  // namespace
}  // namespace zurozi
