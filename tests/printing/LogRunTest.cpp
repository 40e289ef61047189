/*
 * Tests log printing. The fixture fills a TLog with generated QSOs, and a layout with a
 * row-counter column and a call column over a 21-row grid, under a page-of-pages header. It then
 * runs BuildLogList and ComposeLogPages directly, or RunLog through the fake print services.
 * Listed gives the records a run would print in order, and Compose the pages drawn from them. The
 * tests cover page texts and rules, cell placement, header values, duplicate and sort rules,
 * filters, test and selected runs, outcomes and messages, and how many lines fit a page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintingFixtures.h"
#include "printing/CommandCatalogue.h"
#include "printing/LogRun.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using testing::Qso;
using testing::TextItem;

// The fake print services base supplies progress, prompter, target, clock, wait box and services;
// as a base it is built before log takes progress and prompter.
class LogRunTest : public ::testing::Test, protected testing::FakePrintServices {
 protected:
  LogRunTest() : log(progress, prompter) {
    station.OwnCall = "JA1ZZZ";
    station.MyName = text::Utf8ToCp932("山田");
    for (int n : {62, 2}) {  // row counter 48 wide, call 56 wide; both 16 high
      auto column = TPrnCommand::Create(n, KindColumn, testing::TestDesign());
      column->Title = n == 62 ? "No" : "CALL";
      layout.Columns.push_back(std::move(column));
    }
    // Left 10, top 100 and 21 rows: a heading row plus 20 QSO lines per page.
    layout.Grid = {10, 100, 21};
    layout.Items.push_back(TextItem(CmdPageOfPages, 0, 0));
    target.metrics = PageMetrics::EdgeToEdge(210, 297);
  }

  void AddQsos(int count) {
    for (int i = 0; i < count; ++i) {
      // Calls count up in the fifth letter, then the sixth: i = 0 gives JA1AAA, i = 1 JA1ABA, i =
      // 26 JA1AAB. Start times step one minute from 10:00, so i = 61 is 11:01.
      auto r = Qso("JA1A" + std::string(1, static_cast<char>('A' + i % 26)) + std::string(1, static_cast<char>('A' + i / 26)));
      r->StaTime = std::to_string(10 + i / 60) + ":" + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60);
      log.Append(std::move(r));
    }
  }
  // The template is what selected runs match against.
  LogRunInput Input(int mode = LogNormal) { return LogRunInput{log, mode, options, &templ}; }
  std::vector<TLogItem*> Listed(int mode = LogNormal) {
    // The list is built for the layout's lines per page and returned in print order.
    PrintList list = BuildLogList(Input(mode), layout.LinesPerPage(), progress);
    return list.Sorted();
  }
  DisplayList Compose() {
    return ComposeLogPages(Listed(), layout, station, target.metrics, clock.now(), progress);
  }

  TLog log;
  PrintLayout layout;
  PrintStation station;
  LogRunOptions options;
  TLogItem templ;
};

// The horizontal rules of a page: (y, pen width) of each line drawn from the grid's left.
std::vector<std::pair<int, int>> HorizontalRules(const DisplayPage& page) {
  // Only a LineTo that stays on the last MoveTo's y counts, paired with the width of the latest
  // pen. Canvas y is divided by 4 to get back to design units, the scale the cell test shows.
  std::vector<std::pair<int, int>> rules;
  int penWidth = -1;
  CanvasPoint from;
  for (const DrawOp& op : page.ops) {
    if (const auto* p = std::get_if<PenOp>(&op)) penWidth = p->pen.Width;
    if (const auto* m = std::get_if<MoveToOp>(&op)) from = m->at;
    if (const auto* l = std::get_if<LineToOp>(&op); l && l->to.y == from.y)
      rules.emplace_back(from.y / 4, penWidth);
  }
  return rules;
}

TEST_F(LogRunTest, FortyFiveQsosOnTwentyLinesGiveThreePages) {
  AddQsos(45);
  const DisplayList doc = Compose();
  ASSERT_EQ(doc.PageCount(), 3u);
  const auto pages = testing::PageTextsUtf8(doc);
  // 45 QSOs at 20 lines need three pages, and the header item gives "n/3".
  EXPECT_EQ(pages[0][0], "      1/3");
  EXPECT_EQ(pages[2][0], "      3/3");
  // Page 3: the header, the two headings, then 5 rows of number and call.
  ASSERT_EQ(pages[2].size(), 1u + 2 + 5 * 2);
  EXPECT_EQ(pages[2][1], "No");
  // On page 3 the header text comes first, the headings at 1 and 2, then number and call pairs, so
  // QSO 41 is at 3 and QSO 45 at 3 + 4 × 2 = 11.
  EXPECT_EQ(pages[2][3], "    41");
  EXPECT_EQ(pages[2][11], "    45");
  // 21 rows ruled on every page, the bottom included; heading, first and every tenth QSO strong.
  const auto rules = HorizontalRules(doc.Pages()[2]);
  ASSERT_EQ(rules.size(), 22u);
  for (int r = 0; r <= 21; ++r) {
    // Rows are 19 units apart from the grid top at 100; rule 11 closes the tenth QSO line.
    EXPECT_EQ(rules[r].first, 100 + r * 19) << r;
    EXPECT_EQ(rules[r].second, (r == 0 || r == 1 || r == 11 || r == 21) ? 4 : 0) << r;
  }
  // The title names the default layout file, since none was loaded.
  EXPECT_EQ(doc.Title(), text::Utf8ToCp932("RezezA98- ﾛｸﾞ印刷(NONENAME.PRT)"));
}

TEST_F(LogRunTest, CellsAreClippedAndSitOnTheRowBottom) {
  AddQsos(1);
  // Target offsets are subtracted before scaling by 4.
  target.metrics.offsetX = 3;
  target.metrics.offsetY = 4;
  const DisplayList doc = Compose();
  const TextOp* call = nullptr;
  for (const DrawOp& op : doc.Pages()[0].ops)
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "JA1AAA ") call = t;
  ASSERT_NE(call, nullptr);
  // Column 1 starts after column 0 (48 + 5 wide) and two separators; row 1 after row 0 (18 high).
  EXPECT_EQ(call->at, (CanvasPoint{(65 + 2 - 3) * 4, (138 - 16 - 4) * 4}));
  EXPECT_EQ(call->clip, (CanvasRect{(65 - 3) * 4, (120 - 4) * 4, (126 - 3) * 4, (138 - 4) * 4}));
}

TEST_F(LogRunTest, HeaderValues) {
  layout.Items.clear();
  auto today = TextItem(CmdToday, 0, 0);
  today->SetMask("yyyy/mm/dd", {});
  layout.Items.push_back(std::move(today));
  layout.Items.push_back(TextItem(CmdNow, 0, 20));
  layout.Items.push_back(TextItem(CmdPage, 0, 40));
  layout.Items.push_back(TextItem(CmdMyName, 0, 60));
  layout.Items.push_back(TextItem(24, 0, 80));  // a record command: nothing in a header
  AddQsos(1);
  const auto pages = testing::PageTextsUtf8(Compose());
  // Only the first four texts are compared: the masked date and the time from the fake clock, the
  // page number and the own name; command 24 adds no text.
  EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + 4),
            (std::vector<std::string>{"2026/12/12", "21:30", "    1", "山田"}));
}

TEST_F(LogRunTest, DuplicateRule) {
  log.Append(Qso("JA2BBB"));
  log.Append(Qso("JA1AAA"));
  log.Append(Qso("JA2BBB"));
  log.Get(2)->StaTime = "11:00";
  options.Sort = SortCall;
  // By call, JA1AAA comes first, then both JA2BBB QSOs, 2 before 0.
  EXPECT_EQ(Listed(), (std::vector<TLogItem*>{log.Get(1), log.Get(2), log.Get(0)}));
  options.Dup = false;
  // With Dup off, one of two records sharing the sort key is left out: by call QSO 2, by date and
  // time QSO 1.
  EXPECT_EQ(Listed(), (std::vector<TLogItem*>{log.Get(1), log.Get(0)}));
  options.Sort = SortDateTime;  // QSOs 0 and 1 started in the same minute
  EXPECT_EQ(Listed(), (std::vector<TLogItem*>{log.Get(0), log.Get(2)}));
}

TEST_F(LogRunTest, JccSortKeys) {
  // Four digits are padded to seven. Five digits get a leading A and a trailing 0, and six get one
  // space. A code ending in a letter is right-aligned behind an A.
  EXPECT_EQ(JccSortKey("2517"), "2517   ");
  EXPECT_EQ(JccSortKey("25001"), "A250010");
  EXPECT_EQ(JccSortKey("100101"), "100101 ");
  EXPECT_EQ(JccSortKey("123A"), "  A123A");
  EXPECT_EQ(JccSortKey(""), "");
  for (const char* jcc : {"25001", "100101", "123A", "2517"}) {
    auto r = Qso("JA1AAA");
    r->JCCG = jcc;
    log.Append(std::move(r));
  }
  options.Sort = SortJccg;
  std::vector<std::string> order;
  for (TLogItem* r : Listed()) order.push_back(r->JCCG);
  // Spaces sort before digits and digits before A, so "  A123A" < "100101 " < "2517   " <
  // "A250010".
  EXPECT_EQ(order, (std::vector<std::string>{"123A", "100101", "2517", "25001"}));
}

TEST_F(LogRunTest, TestRunWalksBackOnePage) {
  AddQsos(8);
  // With 8 QSOs a test run lists all 8.
  EXPECT_EQ(Listed(LogTest).size(), 8u);
  AddQsos(20);  // 28 in all: the newest 20
  // With 28, the printing test run keeps the newest 20, one page: QSOs 8 to 27.
  const auto listed = Listed(kLogPrintModes + LogTest);
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), log.Get(7)), 0);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), log.Get(8)), 1);
}

TEST_F(LogRunTest, RecordFilter) {
  struct Row {
    std::uint16_t flags;
    bool listedByDefault, listedReceivedOnlyWithoutExcluded;
  };
  // Deleted records are never listed. With only received QSLs and worked/confirmed off, a record
  // must be received and not excluded.
  const Row rows[] = {{0, true, false},
                      {QslReceived, true, true},
                      {QslReceived | QslExcluded, true, false},
                      {QslExcluded, true, false},
                      {QslDeleted | QslReceived, false, false}};
  for (const Row& row : rows) {
    auto r = Qso("JA1AAA");
    r->QslFlags = row.flags;
    log.Append(std::move(r));
  }
  for (bool narrowed : {false, true}) {
    options.OnlyRecive = narrowed;
    options.WithWkdCfm = !narrowed;
    const auto listed = Listed();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const bool expected = narrowed ? rows[i].listedReceivedOnlyWithoutExcluded : rows[i].listedByDefault;
      EXPECT_EQ(std::count(listed.begin(), listed.end(), log.Get(i)) == 1, expected) << i << narrowed;
    }
  }
}

TEST_F(LogRunTest, SelectedRunsStopAtTheMostItems) {
  AddQsos(10);
  templ.Call = "JA1A*";
  options.CheckMaxItems = true;
  options.MaxItems = 3;
  // The cap of 3 applies to both matching and inverted runs; none of the ten calls match W*.
  EXPECT_EQ(Listed(LogSelected).size(), 3u);
  templ.Call = "W*";
  EXPECT_EQ(Listed(LogSelectedNot).size(), 3u);
  EXPECT_EQ(Listed(LogSelected).size(), 0u);
}

TEST_F(LogRunTest, OutcomesAndMessages) {
  // An empty log is reported with a message, and nothing is previewed.
  EXPECT_EQ(RunLog(Input(), layout, station, services), RunOutcome::NothingToPrint);
  EXPECT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"印刷するデータがありません。"});
  AddQsos(45);
  // The preview run composes all three pages.
  EXPECT_EQ(RunLog(Input(), layout, station, services), RunOutcome::Previewed);
  EXPECT_EQ(target.pagesSeen, 3u);
  target.choice = PageRange{2, 2};
  // Printing offers 3 as the last page, and the wait box shows the log printing text.
  EXPECT_EQ(RunLog(Input(kLogPrintModes), layout, station, services), RunOutcome::Printed);
  EXPECT_EQ(target.offeredLastPages, std::vector<int>{3});
  EXPECT_EQ(waitBox.texts, std::vector<std::string>{text::Utf8ToCp932("ログ印刷")});
  target.choice.reset();
  // With no page range chosen, the run is cancelled.
  EXPECT_EQ(RunLog(Input(kLogPrintModes), layout, station, services), RunOutcome::Cancelled);
  layout.Columns.clear();
  prompter.shown.clear();
  // Without columns the layout lacks the commands it needs and says so; with no items either,
  // NoLayout comes back without a message.
  EXPECT_EQ(RunLog(Input(), layout, station, services), RunOutcome::NoLayout);
  EXPECT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"ログ印刷に必要なコマンドが配置されていません。"});
  layout.Items.clear();
  prompter.shown.clear();
  EXPECT_EQ(RunLog(Input(), layout, station, services), RunOutcome::NoLayout);
  EXPECT_TRUE(prompter.shown.empty());
}

// A long run the operator stops, while the pages are made or while they are sent, prints
// nothing; a printer that refuses the pages is told.
TEST_F(LogRunTest, StoppedAndFailedRunsPrintNothing) {
  AddQsos(45);  // three pages
  struct Case {
    int stopAtOffer;  // 1 making the pages, 2 sending them
    bool failing;
    RunOutcome outcome;
  };
  for (const Case c : {Case{1, false, RunOutcome::Stopped}, Case{2, false, RunOutcome::Stopped},
                       Case{0, true, RunOutcome::Failed}}) {
    // Each case resets the fake target and progress. Stopped or failing, nothing reaches the
    // printer, and both progress and wait box are hidden afterwards; only the failure shows a
    // message.
    target.printed.clear();
    target.failing = c.failing;
    progress.stopAfter = c.failing ? -1 : 1;
    progress.stopAtOffer = c.stopAtOffer;
    progress.offers = 0;
    prompter.shown.clear();
    EXPECT_EQ(RunLog(Input(kLogPrintModes), layout, station, services), c.outcome);
    EXPECT_TRUE(target.printed.empty());
    EXPECT_FALSE(progress.visible);
    EXPECT_FALSE(waitBox.visible);
    EXPECT_EQ(prompter.shown.size(), c.failing ? 1u : 0u);
  }
  // Making the pages offers the stop from the start: a stop there ends a preview run too.
  progress.stopAfter = 1;
  progress.stopAtOffer = 1;
  progress.offers = 0;
  EXPECT_EQ(RunLog(Input(), layout, station, services), RunOutcome::Stopped);
  EXPECT_EQ(target.previews, 0);
}

TEST(PrintLayoutTest, LinesPerPageFitRule) {
  PrintLayout layout;
  testing::FakePrompter prompter;
  const PageMetrics page = PageMetrics::EdgeToEdge(100, 148);  // 559 units high
  layout.Grid.Top = 100;
  auto column = TPrnCommand::Create(2, KindColumn, testing::TestDesign());  // 16 high
  layout.AddColumn(std::move(column), page, prompter);
  // (559 - 100) / 19 = 24 rows of 19 units fit below the grid top.
  EXPECT_EQ(layout.Grid.RowCount, (559 - 100) / 19);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_FALSE(layout.SetLinesPerPage(layout.FittingRows(page), page));
  EXPECT_TRUE(layout.SetLinesPerPage(10, page));
  // Ten lines take 11 rows, the heading row included.
  EXPECT_EQ(layout.Grid.RowCount, 11);
  auto tall = TPrnCommand::Create(24, KindColumn, testing::TestDesign());
  tall->Height = 40;  // rows of 42 now: 10 fit
  // A 40-high column makes rows 42 high; (559 - 100) / 42 = 10, so the rows are cut to 10 and the
  // operator is told.
  layout.AddColumn(std::move(tall), page, prompter);
  EXPECT_EQ(layout.Grid.RowCount, 10);
  EXPECT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"印刷行数を調整しました。確認してください。"});
  // With the rows already fitted by AddColumn, Relayout reports false.
  EXPECT_FALSE(layout.Relayout(page, prompter));
}

}  // namespace
}  // namespace zurozi::printing
