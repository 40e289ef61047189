// Damage the log reader must notice instead of reading on: a record whose bounds do not hold,
// a file too short for its version word, and the records it leaves out by their mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ExchangeFixtures.h"
#include "logstore/RecordFixtures.h"
#include "logstore/TLog.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace testing;

class LogDamageTest : public ::testing::Test {
 protected:
  FakeProgress progress;
  FakePrompter prompter;
  TempDir dir;
  std::string path = dir / "JA1ZZZ.RVK";

  // A version-7 log of 50 records and the byte offset where each record starts.
  std::string FiftyRecords(std::vector<std::size_t>& starts) {
    std::string bytes = VersionWord(7);
    for (int i = 0; i < 50; ++i) {
      starts.push_back(bytes.size());
      bytes += StoredRecord(7, "JA1A" + std::to_string(100 + i), 0, "card", "memo");
    }
    return bytes;
  }
};

// One changed byte inside record 11 (index 10) of 50. Reading used to go on with the fields
// out of place, silently taking the following records into a text; now it stops at the first
// record whose bounds do not hold, tells where, and keeps the file.
TEST_F(LogDamageTest, ARecordWhoseBoundsDoNotHoldStopsTheReadingAndIsReported) {
  std::vector<std::size_t> starts;
  const std::string good = FiftyRecords(starts);
  const std::string record11 = good.substr(starts[10], starts[11] - starts[10]);
  const std::size_t cardRmksTag = record11.find(std::string("\x06\x04" "card", 6));
  // The remarks (the last of the 25 raw texts) have their length byte here.
  std::size_t rmksLength = 2;
  for (int i = 0; i < 24; ++i) rmksLength += 1 + static_cast<unsigned char>(record11[rmksLength]);
  // Raised by the size of two records, the remarks take in the rest of their record and the
  // next two, up to the same place in the second: reading is back in step after them, and
  // used to give 48 records of 50 without a word.
  const char twoRecords = static_cast<char>(2 * record11.size());
  struct Case {
    const char* what;
    std::size_t at;          // offset of the changed byte within record 11
    char value;
    std::size_t firstLost;  // index of the first record not read
  };
  const Case cases[] = {
      // The call's length byte (after the mark and the empty Cross) runs into the next records.
      {"length raised", 3, static_cast<char>(200), 10},
      {"length raised by two records", rmksLength, twoRecords, 10},
      {"length lowered", 3, 2, 10},
      // A broken mark: record 10 before it cannot be told from one that ran too long.
      {"record mark", 1, 0x05, 9},
      // The card remarks' tag says integer where a string must be.
      {"value of the wrong kind", cardRmksTag, 0x02, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = good;
    damaged[starts[10] + c.at] = c.value;
    WriteFile(path, damaged);
    prompter.shown.clear();
    TLog log(progress, prompter);
    ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
    EXPECT_EQ(log.Count(), c.firstLost);
    EXPECT_TRUE(log.DamagedAtLoad());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
    const std::string text = prompter.ShownUtf8()[0];
    EXPECT_NE(text.find("JA1ZZZ.RVK は壊れています。"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(starts[c.firstLost]) + " バイト目"), std::string::npos) << text;
    EXPECT_NE(text.find("読み込んだ交信 " + std::to_string(c.firstLost) + " 件"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
    std::remove((path + ".damaged").c_str());
  }
}

// A NUL byte that got into a text in memory is written as a blank, so that the reader never
// takes a saved log for damage.
TEST_F(LogDamageTest, ANulInATextIsWrittenAsABlank) {
  TLog log(progress, prompter);
  auto record = FullRecord(std::string("JA1\0AA", 6));
  record->Memo = std::string("a\0b", 3);
  log.Append(std::move(record));
  log.SetLogPath(path);
  ASSERT_TRUE(log.Save());
  TLog back(progress, prompter);
  ASSERT_EQ(back.Load(path), TLog::LoadResult::Loaded);
  ASSERT_EQ(back.Count(), 1u);
  EXPECT_EQ(back.Get(0)->Call, "JA1 AA");
  EXPECT_EQ(back.Get(0)->Memo, "a b");
  EXPECT_TRUE(prompter.shown.empty());
}

// A file too short to hold its version word is a damaged log, not an empty one.
TEST_F(LogDamageTest, AnEmptyOrOneByteFileIsDamageAndIsKept) {
  for (const std::string& bytes : {std::string(), std::string(1, '\x07')}) {
    SCOPED_TRACE(bytes.size());
    WriteFile(path, bytes);
    prompter.shown.clear();
    TLog log(progress, prompter);
    ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_TRUE(log.DamagedAtLoad());
    ASSERT_EQ(prompter.shown.size(), 1u);
    const std::string text = prompter.ShownUtf8()[0];
    EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
    EXPECT_NE(text.find("JA1ZZZ.RVK は壊れています（" + std::to_string(bytes.size()) + " バイト"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("JA1ZZZ.RVK.damaged"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(path + ".damaged"), bytes);
    std::remove((path + ".damaged").c_str());
  }
  // The two bytes of the version word alone are an empty log.
  WriteFile(path, VersionWord(7));
  prompter.shown.clear();
  TLog empty(progress, prompter);
  empty.Load(path);
  EXPECT_FALSE(empty.DamagedAtLoad());
  EXPECT_TRUE(prompter.shown.empty());
}

// Records marked "skip on load" stay out of the log, and the load says how many.
TEST_F(LogDamageTest, SkippedRecordsAreCountedAndReported) {
  WriteFile(path, VersionWord(7) + StoredRecord(7, "JA1AAA", 0) +
                      StoredRecord(7, "JA1BBB", QslSkipOnLoad) +
                      StoredRecord(7, "JA1CCC", QslSkipOnLoad | QslSent) + StoredRecord(7, "JA1DDD", 0));
  TLog log(progress, prompter);
  ASSERT_EQ(log.Load(path), TLog::LoadResult::Loaded);
  EXPECT_EQ(CallsOf(log), "JA1AAA JA1DDD");
  EXPECT_EQ(log.SkippedAtLoad(), 2u);
  EXPECT_FALSE(log.DamagedAtLoad());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Information);
  EXPECT_NE(prompter.ShownUtf8()[0].find("JA1ZZZ.RVK の交信 2 件"), std::string::npos)
      << prompter.ShownUtf8()[0];
  EXPECT_FALSE(FileExists(path + ".damaged"));
}

}  // namespace
}  // namespace zurozi
