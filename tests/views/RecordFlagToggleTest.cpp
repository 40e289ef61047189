// The flag commands on one record: the menu tags name the bits, a toggle marks the log
// modified and has the record's places marked again.
#include <gtest/gtest.h>

#include "common/NullInteraction.h"
#include "logstore/TLog.h"
#include "views/RecordFlagToggle.h"

namespace zurozi {
namespace {

TEST(RecordFlagToggleTest, TagsNameTheBitsAndAToggleMarksTheLogAndThePlaces) {
  EXPECT_EQ(FlagBitOfTag(0), QslReceived);
  EXPECT_EQ(FlagBitOfTag(1), QslSent);
  EXPECT_EQ(FlagBitOfTag(2), QslDeleted);
  EXPECT_EQ(FlagBitOfTag(3), 0);

  NullProgress progress;
  NullPrompter prompter;
  TLog log(progress, prompter);
  log.Append(std::make_unique<TLogItem>());
  log.SetModified(false);
  TLogItem& record = *log.Get(0);
  int marked = 0;
  ToggleRecordFlag(log, record, QslReceived, [&](const TLogItem& r) {
    EXPECT_EQ(&r, &record);
    ++marked;
  });
  EXPECT_TRUE(record.QslFlags & QslReceived);
  EXPECT_TRUE(log.Modified());
  EXPECT_EQ(marked, 1);
  ToggleRecordFlag(log, record, QslReceived, nullptr);  // no marking hook: nothing else
  EXPECT_FALSE(record.QslFlags & QslReceived);
}

}  // namespace
}  // namespace zurozi
