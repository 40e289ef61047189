// zurozi-cli print from end to end: a generated log, a card layout and a log layout built
// here, and the PDFs they give. The files stay in the build folder under print-e2e/ so that
// the pages can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PrintingFixtures.h"
#include "printing/CommandCatalogue.h"
#include "printing/LayoutFile.h"
#include "support/CliRun.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using testing::RunCli;
using testing::TextItem;

// Counts page objects: each "/Type /Page" match counts unless it begins "/Type /Pages". Searching
// again from at + 1 finds each match once.
int PdfPages(const std::string& path) {
  const std::string pdf = testing::ReadFile(path);
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

// A 16 × 16 bitmap file in four quadrants: red, green over blue, white.
std::string QuadrantBitmap() {
  std::string bmp = "BM";
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>(v >> (8 * i)); };
  auto u16 = [&](std::uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
  // File header: size 54 + 768 = 822 bytes, with pixel data at offset 54, after the 14-byte file
  // header and the 40-byte info header.
  u32(54 + 16 * 16 * 3); u32(0); u32(54);
  // 16 × 16 pixels, one plane, 24 bits per pixel, no compression. A 16-pixel row is 48 bytes,
  // already a multiple of 4, so rows need no padding.
  u32(40); u32(16); u32(16); u16(1); u16(24); u32(0); u32(16 * 16 * 3); u32(2835); u32(2835); u32(0); u32(0);
  for (int y = 0; y < 16; ++y)  // bottom row first, blue-green-red bytes
    for (int x = 0; x < 16; ++x) {
      // With rows stored bottom first, y of 8 or more is the upper half.
      const bool top = y >= 8, left = x < 8;
      const char* bgr = top ? (left ? "\x00\x00\xFF" : "\x00\xFF\x00") : (left ? "\xFF\x00\x00" : "\xFF\xFF\xFF");
      bmp.append(bgr, 3);
    }
  return bmp;
}

std::unique_ptr<TPrnCommand> Item(int n, int left, int top, int size = 10, int style = 0) {
  // The font is set before FitToText so the box is measured with it.
  auto item = TextItem(n, left, top);
  item->Font.Size = size;
  item->Font.Style = style;
  item->FitToText(*testing::TestDesign().measurer);
  return item;
}

PrintLayout CardLayout() {
  PrintLayout card;
  // A card frame with a 2-wide pen, a dashed rule across it at height 0, and a 40 × 40 logo drawn
  // from the 16 × 16 bitmap.
  auto frame = TPrnCommand::Create(CmdRectangle, KindShape, testing::TestDesign());
  frame->Left = 19;
  frame->Top = 19;
  frame->Width = 340;
  frame->Height = 180;
  frame->Pen.Width = 2;
  card.Items.push_back(std::move(frame));
  auto rule = TPrnCommand::Create(CmdLine, KindShape, testing::TestDesign());
  rule->Left = 19;
  rule->Top = 90;
  rule->Width = 340;
  rule->Height = 0;
  rule->Pen.Style = PenDash;
  card.Items.push_back(std::move(rule));
  auto logo = TPrnCommand::Create(CmdPicture, KindImage, testing::TestDesign());
  logo->Left = 300;
  logo->Top = 440;
  logo->Image = std::make_unique<TPrnImage>();
  logo->Image->Width = logo->Image->Height = 40;
  logo->Image->NaturalWidth = logo->Image->NaturalHeight = 16;
  logo->Image->Picture = std::make_shared<TPrnPicture>(TPrnPicture::FromFileBytes("TBitmap", QuadrantBitmap()));
  card.Items.push_back(std::move(logo));
  card.Items.push_back(Item(3, 30, 30, 20, FontBold));  // the partner's call with its area
  card.Items.push_back(Item(33, 30, 100));
  card.Items.push_back(Item(34, 140, 100));
  card.Items.push_back(Item(38, 200, 100));
  card.Items.push_back(Item(39, 280, 100));
  card.Items.push_back(Item(36, 320, 100));
  card.Items.push_back(Item(24, 30, 130));
  auto qth = Item(25, 30, 150);
  // Condition 1 on command 25, the value the designer starts it with.
  qth->Condition = 1;
  card.Items.push_back(std::move(qth));
  auto thanks = Item(0, 30, 250, 14);
  thanks->HalfText = text::Utf8ToCp932("TNX FB QSO^Mありがとうございました");
  card.Items.push_back(std::move(thanks));
  card.Items.push_back(Item(4, 30, 400, 12, FontBold));
  card.Items.push_back(Item(74, 30, 425));
  card.Items.push_back(Item(75, 30, 445));
  card.Items.push_back(Item(6, 250, 30, 12));
  return card;
}

PrintLayout LogLayout() {
  PrintLayout sheet;
  testing::FakePrompter prompter;
  const PageMetrics a4 = PageMetrics::EdgeToEdge(210, 297);
  auto title = Item(0, 40, 30, 14, FontBold);
  title->HalfText = text::Utf8ToCp932("交信記録");
  sheet.Items.push_back(std::move(title));
  sheet.Items.push_back(Item(CmdToday, 500, 30));
  sheet.Items.push_back(Item(CmdPageOfPages, 600, 1070));
  sheet.Items.push_back(Item(CmdMyName, 300, 30));
  // The grid starts with 2 rows. Each AddColumn refits the rows for A4, and SetLinesPerPage then
  // asks for 40 lines.
  sheet.Grid = {40, 70, 2};
  for (int n : {62, 33, 34, 2, 36, 37, 38, 39, 24, 25}) {
    auto column = TPrnCommand::Create(n, KindColumn, testing::TestDesign());
    // The font is set before FitToText so the column's box fits 9-point text.
    column->Font.Size = 9;
    column->FitToText(*testing::TestDesign().measurer);
    sheet.AddColumn(std::move(column), a4, prompter);
  }
  sheet.SetLinesPerPage(40, a4);
  return sheet;
}

TEST(PrintCliTest, CardsAndLogSheetsToPdf) {
  // Files go under the build folder named by ZUROZI_BUILD_DIR, which the test expects to be set.
  const std::string dir = std::string(std::getenv("ZUROZI_BUILD_DIR")) + "/print-e2e";
  std::filesystem::create_directories(dir);
  // Generates a 60-QSO log, overwriting any left from an earlier run.
  ASSERT_EQ(RunCli("gen 60 " + dir + "/JA1ZZZ.RVK --force").first, 0);
  // The station file gives the own name and address in CP932, for the items that show them.
  testing::WriteFile(dir + "/JA1ZZZ.INI",
                     text::Utf8ToCp932("[Environment]\r\n当方名前=山田 太郎\r\n"
                                       "当方住所=東京都千代田区丸の内1-1\r\n"));
  testing::FakePrompter prompter;
  PrintLayout card = CardLayout(), sheet = LogLayout();
  ASSERT_TRUE(SaveLayout(card, dir + "/CARD.PRT", prompter));
  ASSERT_TRUE(SaveLayout(sheet, dir + "/LOG.PRL", prompter));

  // Six QSOs at most become cards, so the PDF has 1 to 6 pages, and the command prints the page
  // count it wrote.
  const auto [cardStatus, cardOut] = RunCli("print cards " + dir + "/JA1ZZZ.RVK " + dir + "/CARD.PRT " + dir +
                     "/cards.pdf --range 1-6");
  ASSERT_EQ(cardStatus, 0);
  const int cardPages = PdfPages(dir + "/cards.pdf");
  EXPECT_GE(cardPages, 1);
  EXPECT_LE(cardPages, 6);
  EXPECT_EQ(cardOut, "pages " + std::to_string(cardPages) + "\n");

  ASSERT_EQ(RunCli("print log " + dir + "/JA1ZZZ.RVK " + dir + "/LOG.PRL " + dir + "/log.pdf").first, 0);
  EXPECT_GE(PdfPages(dir + "/log.pdf"), 2);  // about 57 listed QSOs on 40 lines

  // A missing layout exits with 1 and an unknown subcommand with 2; neither leaves x.pdf behind.
  EXPECT_EQ(RunCli("print cards " + dir + "/JA1ZZZ.RVK " + dir + "/NONE.PRT " + dir + "/x.pdf").first, 1);
  EXPECT_EQ(RunCli("print card " + dir + "/JA1ZZZ.RVK " + dir + "/CARD.PRT " + dir + "/x.pdf").first, 2);
  EXPECT_FALSE(testing::FileExists(dir + "/x.pdf"));
}

}  // namespace
}  // namespace zurozi::printing
