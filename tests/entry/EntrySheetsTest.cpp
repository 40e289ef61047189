// The open-record sheets: tab labels, which tab is selected after one closes, and following
// the log when records move or leave it.
#include "entry/EntrySheets.h"

#include <gtest/gtest.h>

#include "logstore/Sort.h"
#include "logstore/TLog.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

TEST(EntrySheets, TabLabels) {
  struct Case {
    std::size_t position;
    std::string name, label;
  } cases[] = {
      {1, "JA1ZZZ", "(&1)JA1ZZZ"},
      {9, SJ("新規追加"), "(&9)" + SJ("新規追加")},
      {10, "JA1ZZZ", "(10)JA1ZZZ"},
      {12, "JA1ZZZ/123", "(12)JA1ZZZ/1"},            // the name part is at most 8 bytes
      {2, "A" + SJ("新規追加"), "(&2)A" + SJ("新規追")},  // never half a character
  };
  for (const Case& c : cases) EXPECT_EQ(SheetTabLabel(c.position, c.name), c.label) << c.position;
}

EntrySheet Sheet(const std::string& name) {
  EntrySheet s;
  s.copy = std::make_unique<TLogItem>();
  s.name = name;
  return s;
}

TEST(EntrySheets, ClosingKeepsTheSelectionInPlaceAndRenumbers) {
  EntrySheets sheets;
  for (const char* n : {"A", "B", "C", "D"}) sheets.Add(Sheet(n));
  sheets.Select(1);
  sheets.Remove(1);  // the selected one: the next takes its place
  EXPECT_EQ(sheets.Current(), 1);
  EXPECT_EQ(sheets.Labels(), (std::vector<std::string>{"(&1)A", "(&2)C", "(&3)D"}));
  sheets.Remove(0);  // before the selected one
  EXPECT_EQ(sheets.Current(), 0);
  EXPECT_EQ(sheets.CurrentSheet()->name, "C");
  sheets.Select(1);
  sheets.Remove(1);  // the last one: the one before it
  EXPECT_EQ(sheets.Current(), 0);
  sheets.Remove(0);
  EXPECT_EQ(sheets.Current(), EntrySheets::kNone);
  EXPECT_EQ(sheets.CurrentSheet(), nullptr);
}

TEST(EntrySheets, FollowTheLogThroughASortThatDropsDeletedRecords) {
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  TLog log(progress, prompter);
  for (const char* call : {"JA3AAA", "JA1BBB", "JA2CCC"}) {
    auto r = std::make_unique<TLogItem>();
    r->Call = call;
    log.Append(std::move(r));
  }
  TLogItem* kept = log.Get(0);
  TLogItem* dropped = log.Get(1);
  EntrySheets sheets;
  for (TLogItem* r : {kept, dropped}) {
    EntrySheet s = Sheet(r->Call);
    s.source = r;
    s.sourceIndex = static_cast<std::size_t>(r->RecNo - 1);
    s.copy->CopyFrom(*r);
    sheets.Add(std::move(s));
  }
  dropped->QslFlags |= QslDeleted;
  SortLog(log, SortOrder::ByCall, progress);  // frees the deleted record
  sheets.FollowLog(log);
  EXPECT_EQ(sheets[0].source, kept);
  EXPECT_EQ(sheets[0].copy->RecNo, 2);  // JA2CCC, JA3AAA
  EXPECT_EQ(sheets[0].sourceIndex, 1u);
  EXPECT_EQ(sheets[1].source, nullptr);  // what was typed stays, as a new record
  EXPECT_TRUE(sheets[1].copy->IsNew);
  EXPECT_EQ(sheets[1].copy->Call, "JA1BBB");
}

}  // namespace
}  // namespace zurozi
