// zurozi-cli tally and user, run as the operator would run them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/CliRun.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

class PlaceCliTest : public ::testing::Test, public testing::CliFolder {
 protected:
  // KOTAN.USR with one record: mark, call (7), name (12), number (6), remark.
  void WriteUserList() {
    testing::WriteFile(dir / "KOTAN.USR", " JA1ABC Yamada      100101QSL via bureau\r\n");
  }
  ino_t IndexInode() {
    struct stat st {};
    return ::stat((dir / "ZurozI.LUS").c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

// The tally of a file that is not there is an error, not the master list's empty table.
TEST_F(PlaceCliTest, TallyOfAMissingFileIsRefused) {
  const std::string cli = testing::CliPath();
  if (!testing::FileExists(cli.substr(0, cli.rfind('/')) + "/ZurozI.JCD"))
    GTEST_SKIP() << "the build has not made the master list ZurozI.JCD beside zurozi-cli";
  EXPECT_EQ(Cli("tally missing.JCD"), 1);
  EXPECT_NE(Err().find("missing.JCD を開けません。"), std::string::npos) << Err();
}

// The index is written when the look-up built it, and left alone while it is current.
TEST_F(PlaceCliTest, UserLookUpWritesTheIndexOnlyWhenItWasBuilt) {
  WriteUserList();
  ASSERT_EQ(Cli("user ja1abc --dir ."), 0) << Err();
  EXPECT_NE(Out().find("\"Found\":true"), std::string::npos) << Out();
  const ino_t built = IndexInode();
  ASSERT_NE(built, 0u);
  ASSERT_EQ(Cli("user JA1ABC --dir ."), 0) << Err();
  EXPECT_EQ(IndexInode(), built);  // not written again
  EXPECT_EQ(Err(), "");
}

// A look-up that worked is not failed by an index that cannot be written: a warning says so.
// A folder standing where the index goes can neither be read nor replaced, whoever runs the
// test; a read-only folder does the same for users other than root.
TEST_F(PlaceCliTest, AnIndexThatCannotBeWrittenIsOnlyAWarning) {
  WriteUserList();
  ASSERT_EQ(::mkdir((dir / "ZurozI.LUS").c_str(), 0700), 0);
  EXPECT_EQ(Cli("user JA1ABC --dir ."), 0) << Err();
  EXPECT_NE(Out().find("\"Found\":true"), std::string::npos) << Out();
  EXPECT_NE(Err().find("索引は保存されませんでした"), std::string::npos) << Err();
  EXPECT_EQ(Cli("user JA9ZZZ --dir ."), 1);  // a miss is still a miss

  if (::geteuid() == 0) return;
  testing::TempDir readOnly;
  testing::WriteFile(readOnly / "KOTAN.USR", testing::ReadFile(dir / "KOTAN.USR"));
  ASSERT_EQ(::chmod(readOnly.path().c_str(), 0555), 0);
  EXPECT_EQ(Cli("user JA1ABC --dir '" + readOnly.path() + "'"), 0) << Err();
  EXPECT_NE(Out().find("\"Found\":true"), std::string::npos) << Out();
}

}  // namespace
}  // namespace zurozi
