/*
 * Tests the card-printing run: which log records it takes, how they are sorted and laid out into
 * pages, and which questions it asks. It also checks which records end up marked as sent. The
 * fixture holds a log, a two-item layout, the JA1ZZZ station, options and a selection template.
 * The fake print services it inherits (progress, prompter, target, waitBox) replay scripted
 * answers and record what was shown, offered and printed. Each test either composes pages directly
 * through BuildCardList and ComposeCards, or drives the whole RunCards flow and checks its
 * RunOutcome.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintingFixtures.h"
#include "printing/CardRun.h"
#include "printing/CommandCatalogue.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using testing::Qso;
using testing::TextItem;
using Texts = std::vector<std::vector<std::string>>;

class CardRunTest : public ::testing::Test, protected testing::FakePrintServices {
 protected:
  // The fake-services base is constructed before the members, so progress and prompter already
  // exist when the log is built from them.
  CardRunTest() : log(progress, prompter) {
    station.OwnCall = "JA1ZZZ";
    layout.Items.push_back(TextItem(2, 10, 20));  // the partner's call
    layout.Items.push_back(TextItem(6, 10, 40));  // the call the card is routed to
  }

  // Builds the run input with the selection template. It passes no single record and no callbacks.
  CardRunInput Input(int mode = CardNormal) { return CardRunInput{log, mode, options, &templ, nullptr, {}, {}}; }
  RunOutcome Run(const CardRunInput& in) { return RunCards(in, layout, station, services); }
  // Builds the card list, composes its sorted records into pages, and returns each page's texts as
  // UTF-8 strings.
  Texts Compose(int mode = CardNormal) {
    PrintList list = BuildCardList(Input(mode), progress);
    return testing::PageTextsUtf8(
        ComposeCards(list.Sorted(), layout, station, options, target.Metrics(), progress));
  }

  TLog log;
  PrintLayout layout;
  PrintStation station;
  CardRunOptions options;
  TLogItem templ;
};

// The direct record comes first. It has no routed call, so its page holds one text. The bureau
// records follow, sorted by routed call: JA1AAA sorts before JA1ZZZ. Calls are padded to the item
// width. DownOrder reverses the whole sequence.
TEST_F(CardRunTest, BureauOrderDirectFirstThenByRoutedCall) {
  log.Append(Qso("W1AW", RouteManager, "JA1ZZZ"));
  log.Append(Qso("JA1AAA"));
  log.Append(Qso("W1AW", RouteDirect));
  EXPECT_EQ(Compose(), (Texts{{"W1AW   "}, {"JA1AAA ", "JA1AAA "}, {"W1AW   ", "JA1ZZZ"}}));
  options.DownOrder = true;
  EXPECT_EQ(Compose(), (Texts{{"W1AW   ", "JA1ZZZ"}, {"JA1AAA ", "JA1AAA "}, {"W1AW   "}}));
}

TEST_F(CardRunTest, SamePartnerViaBureauPrintsLaterQsoFirst) {
  // Adds a third text item and reads its text at the end of each page. The later QSO, numbered 2,
  // comes out first.
  layout.Items.push_back(TextItem(1, 10, 60));
  log.Append(Qso("JA2BBB"));
  log.Append(Qso("JA2BBB"));
  const Texts pages = Compose();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].back(), "     2");
  EXPECT_EQ(pages[1].back(), "     1");
}

TEST_F(CardRunTest, WhichRecordsARunTakes) {
  auto add = [&](std::uint16_t flags, std::uint16_t route) {
    auto r = Qso("JA1ABC", route);
    r->QslFlags = flags;
    log.Append(std::move(r));
  };
  add(0, RouteJarl);
  add(QslSent, RouteJarl);
  add(QslDeleted, RouteJarl);
  add(0, RouteNoQsl);
  struct Case {
    bool allPrint, notPrintNoQsl;
    std::size_t taken;
  };
  // Without AllPrint only the unsent JARL record is taken, whatever NotPrintNoQSL is set to. With
  // AllPrint, 3 records are taken when NoQSL records are excluded and all 4 are taken when they
  // are allowed.
  for (const Case c : {Case{false, true, 1}, Case{false, false, 1}, Case{true, true, 3}, Case{true, false, 4}}) {
    options.AllPrint = c.allPrint;
    options.NotPrintNoQSL = c.notPrintNoQsl;
    EXPECT_EQ(BuildCardList(Input(), progress).Count(), c.taken) << c.allPrint << c.notPrintNoQsl;
  }
  // AllPrint is still on from the last case. Limiting the run to positions 2 through 3 takes 2
  // records.
  options.StartPos = 2;
  options.EndPos = 3;
  EXPECT_EQ(BuildCardList(Input(), progress).Count(), 2u);  // the range, with AllPrint
}

TEST_F(CardRunTest, SelectedAndNegatedRuns) {
  log.Append(Qso("JA1AAA"));
  log.Append(Qso("W1AW"));
  log.Append(Qso("JA1BBB"));
  // The template "JA1*" matches JA1AAA and JA1BBB. The negated run therefore leaves only W1AW.
  templ.Call = "JA1*";
  EXPECT_EQ(BuildCardList(Input(CardSelected), progress).Count(), 2u);
  EXPECT_EQ(Compose(CardSelectedNot), (Texts{{"W1AW   ", "W1AW   "}}));
}

// A test print of a single record asks only the preview question and shows the wait box titled for
// card printing. It leaves the record's flags at 0.
TEST_F(CardRunTest, TestPrintNeverAsksAboutTheMark) {
  TLogItem testRecord;
  testRecord.Call = "JA3XYZ";
  CardRunInput in = Input(CardTest);
  in.single = &testRecord;
  prompter.answers = {Answer::No};  // no preview: print
  EXPECT_EQ(Run(in), RunOutcome::Printed);
  EXPECT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"プレビューしますか？"});
  EXPECT_EQ(waitBox.texts, std::vector<std::string>{text::Utf8ToCp932("カード印刷")});
  EXPECT_EQ(testRecord.QslFlags, 0);
}

// Each pass uses a fresh log with Modified cleared. The Yes answer sets the sent flag, sets
// Modified and calls the callback once. The No answer does none of these.
TEST_F(CardRunTest, OneShotMarksTheCardSentOnYesOnly) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    TLog one(progress, prompter);
    one.Append(Qso("JA1AAA"));
    one.SetModified(false);
    int told = 0;
    CardRunInput in{one, CardOneShot, options, nullptr, one.Get(0), [&] { ++told; }, {}};
    target.printedFromPreview = {PageRange{1, 1}};  // the card printed from the preview
    prompter.answers = {Answer::Yes, answer};  // preview, then the mark
    EXPECT_EQ(RunCards(in, layout, station, services), RunOutcome::Previewed);
    EXPECT_EQ(prompter.ShownUtf8().back(), "ｶｰﾄﾞ発送ﾏｰｸをつけますか？");
    const bool marked = answer == Answer::Yes;
    EXPECT_EQ((one.Get(0)->QslFlags & QslSent) != 0, marked);
    EXPECT_EQ(one.Modified(), marked);
    EXPECT_EQ(told, marked ? 1 : 0);
  }
}

TEST_F(CardRunTest, ChosenPagesGoToThePrinterAndThePreviewShowsAll) {
  for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD", "JA1EEE"}) log.Append(Qso(call));
  // The dialog is offered 5 as the last page. Only pages 2 to 3 are sent, but all 5 pages are
  // drawn, and the preview later shows all 5 as well.
  target.choice = PageRange{2, 3};
  prompter.answers = {Answer::No, Answer::No};
  EXPECT_EQ(Run(Input()), RunOutcome::Printed);
  EXPECT_EQ(target.offeredLastPages, std::vector<int>{5});
  ASSERT_EQ(target.printed.size(), 1u);
  EXPECT_EQ((std::pair{target.printed[0].from, target.printed[0].to}), (std::pair{2, 3}));
  EXPECT_EQ(target.pagesSeen, 5u);
  prompter.answers = {Answer::Yes, Answer::No};
  EXPECT_EQ(Run(Input()), RunOutcome::Previewed);
  EXPECT_EQ(target.previews, 1);
  EXPECT_EQ(target.pagesSeen, 5u);
  EXPECT_EQ(log.Get(0)->QslFlags, 0);
}

// Which cards are marked sent: exactly those printed, from the print dialog's range or from
// the preview, and the question comes only when at least one card was printed.
TEST_F(CardRunTest, MarksExactlyThePrintedCards) {
  const std::vector<std::string> calls{"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD", "JA1EEE"};
  struct Case {
    const char* name;
    bool preview;
    std::optional<PageRange> chosen;  // the print dialog
    std::vector<PageRange> fromPreview;
    bool failing, stop, down;
    RunOutcome outcome;
    std::vector<std::string> marked;  // Yes to the question
  };
  // With DownOrder, pages 2 to 3 hold JA1DDD and JA1CCC, which are then read back in log order. A
  // preview print of pages 4 to 9 marks only the existing pages 4 and 5.
  const std::vector<Case> cases{
      {"pages 2-3", false, PageRange{2, 3}, {}, false, false, false, RunOutcome::Printed, {"JA1BBB", "JA1CCC"}},
      {"pages 2-3 down", false, PageRange{2, 3}, {}, false, false, true, RunOutcome::Printed, {"JA1CCC", "JA1DDD"}},
      {"all", false, PageRange{1, 5}, {}, false, false, false, RunOutcome::Printed, calls},
      {"preview, page 5 printed", true, PageRange{1, 5}, {PageRange{5, 5}}, false, false, false,
       RunOutcome::Previewed, {"JA1EEE"}},
      {"preview, two prints", true, PageRange{1, 5}, {PageRange{1, 1}, PageRange{4, 9}}, false, false, false,
       RunOutcome::Previewed, {"JA1AAA", "JA1DDD", "JA1EEE"}},
      {"preview closed", true, PageRange{1, 5}, {}, false, false, false, RunOutcome::Previewed, {}},
      {"dialog cancelled", false, std::nullopt, {}, false, false, false, RunOutcome::Cancelled, {}},
      {"printer refuses", false, PageRange{1, 5}, {}, true, false, false, RunOutcome::Failed, {}},
      {"stopped while printing", false, PageRange{1, 5}, {}, false, true, false, RunOutcome::Stopped, {}},
  };
  // Each case starts from a fresh five-record log and resets the scripted fakes, so one case's
  // marks and prompts cannot carry into the next.
  for (const Case& c : cases) {
    TLog five(progress, prompter);
    for (const std::string& call : calls) five.Append(Qso(call));
    five.SetModified(false);
    options.DownOrder = c.down;
    target.choice = c.chosen;
    target.printedFromPreview = c.fromPreview;
    target.failing = c.failing;
    progress.stopAfter = c.stop ? 1 : -1;  // after the first page sent
    progress.stopAtOffer = 2;              // drawing the cards is the first offer
    progress.offers = 0;
    prompter.shown.clear();
    // The first answer decides the preview. The second answers Yes to the sent-mark question.
    prompter.answers = {c.preview ? Answer::Yes : Answer::No, Answer::Yes};
    EXPECT_EQ(RunCards(CardRunInput{five, CardNormal, options, nullptr, nullptr, {}, {}}, layout, station,
                       services),
              c.outcome)
        << c.name;
    std::vector<std::string> marked;
    for (std::size_t i = 0; i < five.Count(); ++i)
      if (five.Get(i)->QslFlags & QslSent) marked.push_back(five.Get(i)->Call);
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(five.Modified(), !c.marked.empty()) << c.name;
    const auto shown = prompter.ShownUtf8();
    // The question must appear exactly once whenever cards were marked, and never when none were.
    const bool asked = std::count(shown.begin(), shown.end(), "ｶｰﾄﾞ発送ﾏｰｸをつけますか？") == 1;
    EXPECT_EQ(asked, !c.marked.empty()) << c.name;
    if (c.failing) {
      EXPECT_EQ(prompter.shown.back().type, MsgType::Error) << c.name;
    }
    // Whatever the outcome, the run must leave the progress and wait boxes hidden.
    EXPECT_FALSE(progress.visible) << c.name;
    EXPECT_FALSE(waitBox.visible) << c.name;
  }
}

TEST_F(CardRunTest, AStopWhileTheCardsAreDrawnPrintsNothing) {
  for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC"}) log.Append(Qso(call));
  // This fixture does not set stopAtOffer, so the stop lands while the cards are drawn. Nothing is
  // printed, no question at all is shown, and no record is marked.
  progress.stopAfter = 1;
  prompter.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(Run(Input()), RunOutcome::Stopped);
  EXPECT_TRUE(target.printed.empty());
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(log.Get(0)->QslFlags, 0);
}

TEST_F(CardRunTest, NothingToPrintAndCancelledDialog) {
  // An empty log reports that every card has been sent and never offers the print dialog. After
  // that, a cancelled dialog shows no message. An empty layout gives NoLayout even though a record
  // exists.
  EXPECT_EQ(Run(Input()), RunOutcome::NothingToPrint);
  EXPECT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"カードはすべて発送済みです。"});
  EXPECT_TRUE(target.offeredLastPages.empty());
  log.Append(Qso("JA1AAA"));
  target.choice.reset();
  prompter.shown.clear();
  EXPECT_EQ(Run(Input()), RunOutcome::Cancelled);
  EXPECT_TRUE(prompter.shown.empty());
  layout.Items.clear();
  EXPECT_EQ(Run(Input()), RunOutcome::NoLayout);
}

// Walks the page's ops, skipping everything but text. The post-decrement makes the text at
// zero-based position n the match. If the page has fewer texts, it throws out_of_range.
const TextOp& NthText(const DisplayPage& page, std::size_t n) {
  for (const DrawOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op); t && n-- == 0) return *t;
  throw std::out_of_range("no such text");
}

TEST_F(CardRunTest, PrintOffsetAndPrinterOffsetMoveEveryItem) {
  log.Append(Qso("JA1AAA"));
  layout.PrintOffsetX = 10.5f;  // 40 design units
  layout.PrintOffsetY = 20.7f;  // acts as 20.5: 77 units
  target.metrics.offsetX = 5;
  target.metrics.offsetY = 7;
  PrintList list = BuildCardList(Input(), progress);
  const DisplayList doc = ComposeCards(list.Sorted(), layout, station, options, target.metrics, progress);
  // The item's position plus the layout offset, minus the printer offset, is scaled by 4. For x
  // this is (10 + 40 - 5) * 4 = 180, and for y (20 + 77 - 7) * 4 = 360.
  EXPECT_EQ(NthText(doc.Pages()[0], 0).at, (CanvasPoint{(10 + 40 - 5) * 4, (20 + 77 - 7) * 4}));
  EXPECT_EQ(doc.Title(), text::Utf8ToCp932("RezezA98- ｶｰﾄﾞ印刷(NONENAME.PRT)"));
}

TEST_F(CardRunTest, UserTextSplitsIntoLinesOneItemHeightApart) {
  layout.Items.clear();
  auto tnx = TextItem(0, 10, 20);
  // "^M" splits the text into lines. The first line sits at (10, 20) * 4 = (40, 80). The second
  // sits one item height lower, at (20 + 16) * 4 = 144.
  tnx->HalfText = "TNX^MQSO";
  tnx->Height = 16;
  layout.Items.push_back(std::move(tnx));
  log.Append(Qso("JA1AAA"));
  PrintList list = BuildCardList(Input(), progress);
  const DisplayList doc = ComposeCards(list.Sorted(), layout, station, options, target.metrics, progress);
  EXPECT_EQ(NthText(doc.Pages()[0], 0).text, "TNX");
  EXPECT_EQ(NthText(doc.Pages()[0], 0).at, (CanvasPoint{40, 80}));
  EXPECT_EQ(NthText(doc.Pages()[0], 1).text, "QSO");
  EXPECT_EQ(NthText(doc.Pages()[0], 1).at, (CanvasPoint{40, 144}));
}

TEST_F(CardRunTest, ShapesThenImagesThenTextsWithThePenWidthRule) {
  layout.Items.clear();
  layout.Items.push_back(TextItem(2, 0, 0));
  auto image = TPrnCommand::Create(CmdPicture, KindImage, testing::TestDesign());
  image->Left = 1;
  image->Top = 2;
  image->Image = std::make_unique<TPrnImage>();
  image->Image->Width = 30;
  image->Image->Height = 20;
  image->Image->Picture = std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes("TBitmap", "BM"));
  layout.Items.push_back(std::move(image));
  auto rect = TPrnCommand::Create(CmdRectangle, KindShape, testing::TestDesign());
  rect->Left = 50;
  rect->Top = 60;
  rect->Width = -10;  // drawn normalised
  rect->Height = 5;
  rect->Pen = {0x0000FF, 3, PenSolid, 4};
  layout.Items.push_back(std::move(rect));
  auto line = TPrnCommand::Create(CmdLine, KindShape, testing::TestDesign());
  line->Width = 10;
  line->Pen.Width = 1;
  layout.Items.push_back(std::move(line));
  log.Append(Qso("JA1AAA"));
  PrintList list = BuildCardList(Input(), progress);
  const DisplayList doc = ComposeCards(list.Sorted(), layout, station, options, target.metrics, progress);
  const auto& ops = doc.Pages()[0].ops;
  std::vector<std::size_t> kinds;
  // Records each op's variant index, so the expected sequence checks both the order of the ops and
  // their kinds.
  for (const DrawOp& op : ops) kinds.push_back(op.index());
  // document pen, rectangle pen and polyline, line pen, move, line, picture, font, text
  EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 0, 4, 0, 2, 3, 6, 1, 5}));
  EXPECT_EQ(std::get<PenOp>(ops[0]).pen.Width, 4);
  EXPECT_EQ(std::get<PenOp>(ops[1]).pen.Width, 8);
  EXPECT_EQ(std::get<PenOp>(ops[3]).pen.Width, 0);
  // The rectangle is normalised to x 40 to 50 and y 60 to 65, which scales by 4 to 160 to 200 and
  // 240 to 260. It is drawn as a closed five-point polyline.
  EXPECT_EQ(std::get<PolylineOp>(ops[2]).points,
            (std::vector<CanvasPoint>{{160, 240}, {200, 240}, {200, 260}, {160, 260}, {160, 240}}));
  // The picture at (1, 2), sized 30x20, runs to (31, 22). Scaled by 4 that gives (4, 8, 124, 88).
  EXPECT_EQ(std::get<PictureOp>(ops[6]).rect, (CanvasRect{4, 8, 124, 88}));
}

}  // namespace
}  // namespace zurozi::printing
