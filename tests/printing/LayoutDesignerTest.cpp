// The designer's edits without a window: typed numbers, corner drags, hit-testing, the
// pop-up menu's edits and the questions they ask.
#include <gtest/gtest.h>

#include "PrintingFixtures.h"
#include "common/ZError.h"
#include "printing/CommandCatalogue.h"
#include "printing/DesignNumbers.h"
#include "printing/DesignPage.h"
#include "printing/DesignUnits.h"
#include "printing/LayoutDesigner.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using testing::FakePrompter;

// Pairs a fake prompter with a designer that asks through it; the prompter is declared first, so
// it is built before the designer's constructor receives it.
struct Designer {
  FakePrompter prompter;
  LayoutDesigner designer;
  // Card by default; the test design replaces the context and the page is edge-to-edge 210 × 297
  // mm, so designer calls run without a window.
  explicit Designer(LayoutKind kind = LayoutKind::Card) : designer(kind, prompter) {
    designer.Context() = testing::TestDesign();
    designer.SetPage(PageMetrics::EdgeToEdge(210, 297));
  }
};

// Expected values are written in millimetres and turned into design units through the same
// half-millimetre truncation, so 10.7 gives the units of 10.5.
int Mm(double mm) { return MmToDesignUnits(mm); }

TEST(LayoutDesigner, TypedPositions) {
  struct Case {
    const char* text;
    double x, y;  // mm expected, from an item at 20 mm, 30 mm
  } cases[] = {
      {"+5,-2.5", 25, 27.5},
      {"10.7,20", 10.5, 20},
      {" 3 , +0.9", 3, 30.5},
      {"-0.2,5", 20, 5},  // relative, truncated to 0
  };
  for (const Case& c : cases) {
    const DesignPoint p = TypedPosition(c.text, {Mm(20), Mm(30)});
    EXPECT_EQ(p, (DesignPoint{Mm(c.x), Mm(c.y)})) << c.text;
  }
  // Each rejected form throws EConvertError: letters, one value, an empty second value,
  // hexadecimal, infinity and empty text.
  for (const char* bad : {"abc,1", "1", "1,", "0x10,2", "inf,1", ""})
    EXPECT_THROW(TypedPosition(bad, {0, 0}), EConvertError) << bad;
}

TEST(LayoutDesigner, PositionNotReadChangesNothing) {
  Designer d;
  TPrnCommand* item = d.designer.AddCommand(1, {Mm(20), Mm(30)});
  // Inputs are answered in order; nullopt is the operator cancelling the box.
  d.prompter.inputs = {std::string("12,x"), std::string("+5,-2.5"), std::nullopt};
  // Unreadable text returns false, leaves the item at 20 mm and shows an error, yet keeps the text
  // as the next default.
  EXPECT_FALSE(d.designer.AskPosition());
  EXPECT_EQ(item->Left, Mm(20));
  EXPECT_EQ(d.prompter.shown.back().type, MsgType::Error);
  EXPECT_EQ(d.designer.LastPositionText(), "12,x");  // offered again next time
  EXPECT_TRUE(d.designer.AskPosition());
  EXPECT_EQ(item->Left, Mm(25));
  EXPECT_EQ(item->Top, Mm(27.5));
  // The cancel returns false and keeps the position the second call set.
  EXPECT_FALSE(d.designer.AskPosition());  // cancelled
  EXPECT_EQ(item->Left, Mm(25));
}

TEST(LayoutDesigner, GridPitchTyped) {
  struct Case {
    const char* text;
    float pitch;
  } cases[] = {{"0.3", 1}, {"-2", 2}, {"7.5", 7.5f}};
  // As the cases show, 0.3 is raised to 1 and -2 is read as 2.
  for (const Case& c : cases) EXPECT_EQ(GridPitchOf(c.text), c.pitch) << c.text;
  Designer d;
  d.prompter.inputs = {std::string("five")};
  // Text that is not a float is refused with a message quoting it, and the pitch stays 5.0.
  EXPECT_FALSE(d.designer.AskGridPitch());
  EXPECT_EQ(d.designer.Layout().GridPitch, 5.0f);
  EXPECT_EQ(d.prompter.ShownUtf8().back(), "'five' は正しい浮動小数点値ではありません");
}

TEST(LayoutDesigner, ImageCornerKeepsAspectUnlessFreed) {
  Designer d;
  // Each call adds a fresh 100 × 50 image at the origin and drags corner 3, the bottom-right, to
  // 120, 50.
  auto drag = [&](bool free) {
    TPrnCommand* image = d.designer.AddImage(nullptr, 100, 50, {0, 0});
    d.designer.DragCorner(*image, 3, {120, 50}, free);
    return BoxOf(*image);
  };
  // With the aspect kept the box becomes 113 × 57, near the 2:1 of 100 × 50, and the left edge
  // stays at 0.
  const DesignBox kept = drag(false);
  EXPECT_EQ(kept.width, 113);
  EXPECT_EQ(kept.height, 57);
  EXPECT_EQ(kept.left, 0);
  // Freed, the box takes the dragged point itself, snapped to half millimetres.
  const DesignBox free = drag(true);
  EXPECT_EQ(free.width, SnapToHalfMm(120));
  EXPECT_EQ(free.height, SnapToHalfMm(50));
  // Dragging the top-left corner keeps the bottom-right one where it was.
  TPrnCommand* image = d.designer.AddImage(nullptr, 100, 50, {Mm(50), Mm(50)});
  const DesignPoint bottomRight = CornerOf(BoxOf(*image), 3);
  d.designer.DragCorner(*image, 0, {Mm(40), Mm(50)}, false);
  EXPECT_EQ(CornerOf(BoxOf(*image), 3), bottomRight);
  // The picture's own width follows the command's new width.
  EXPECT_EQ(image->Image->Width, image->Width);
}

TEST(LayoutDesigner, LinesKeepTheirDirection) {
  Designer d;
  // A line from 200, 100 to 50, 120 keeps its start as the box origin with a negative width of
  // -150, and the new shape becomes the selection.
  TPrnCommand* line = d.designer.AddShape(CmdLine, {200, 100}, {50, 120}, PrnPen{});
  ASSERT_TRUE(line);
  EXPECT_EQ(BoxOf(*line), (DesignBox{200, 100, -150, 20}));
  EXPECT_EQ(d.designer.Selected(), line);
  // A rectangle over the same points is normalised to left 50, width 150, and its 3-wide dotted
  // pen is turned solid.
  TPrnCommand* rect = d.designer.AddShape(CmdRectangle, {200, 100}, {50, 120}, PrnPen{0, 3, PenDot});
  EXPECT_EQ(BoxOf(*rect), (DesignBox{50, 100, 150, 20}));
  EXPECT_EQ(rect->Pen.Style, PenSolid);  // wider than 1 is solid
  // A shape whose ends coincide is not added, and nullptr comes back.
  EXPECT_EQ(d.designer.AddShape(CmdLine, {5, 5}, {5, 5}, PrnPen{}), nullptr);
}

TEST(LayoutDesigner, ShapesAreHitNearTheirBorder) {
  Designer d;
  TPrnCommand* line = d.designer.AddShape(CmdLine, {0, 0}, {100, 100}, PrnPen{});
  TPrnCommand* rect = d.designer.AddShape(CmdRectangle, {200, 0}, {300, 100}, PrnPen{});
  // Points a few units off the line or the rectangle's border hit it, points well away do not. 50,
  // 53 lies about 2 units from the diagonal and hits, while 50, 60 lies about 7 away and misses.
  // -4, -4, beyond the line's end, still hits. Inside the rectangle, 250, 50 misses; 4 units below
  // its bottom hits, 6 does not.
  struct Case {
    DesignPoint p;
    const TPrnCommand* hit;
  } cases[] = {
      {{50, 53}, line}, {{50, 60}, nullptr}, {{-4, -4}, line}, {{110, 110}, nullptr},
      {{203, 50}, rect}, {{250, 50}, nullptr}, {{250, 104}, rect}, {{250, 106}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.designer.ShapeAt(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST(LayoutDesigner, EditedTextSetsBothLengths) {
  Designer d;
  d.designer.AddCommand(CmdUserText, {0, 0});
  d.prompter.inputs = {std::string("ABCDEFGHIJKLMNOPQRST")};
  // Twenty typed characters set both DefaultLength and MaxLength to 20, and the width to 20 × 8
  // units.
  ASSERT_TRUE(d.designer.AskEditText());
  TPrnCommand* item = d.designer.Selected();
  EXPECT_EQ(item->DefaultLength, 20);
  EXPECT_EQ(item->MaxLength(), 20);
  EXPECT_EQ(item->Width, 20 * 8);
}

TEST(LayoutDesigner, PopupEntriesFollowTheSelection) {
  Designer card;
  // With nothing selected the title says so and Delete is disabled.
  EXPECT_EQ(card.designer.PopupTitle(), SJ("未選択"));
  EXPECT_FALSE(card.designer.PopupEnabled(PopupEntry::Delete));
  // Adding CmdHisQTH selects it, starts its Condition at 1 and puts its label in the title.
  TPrnCommand* place = card.designer.AddCommand(CmdHisQTH, {0, 0});
  EXPECT_EQ(place->Condition, 1);
  EXPECT_EQ(card.designer.PopupTitle(), SJ("選択ｺﾏﾝﾄﾞ: 相手運用場所"));
  for (PopupEntry on : {PopupEntry::Position, PopupEntry::Font, PopupEntry::PrintLength,
                        PopupEntry::Condition, PopupEntry::StartOffset, PopupEntry::Delete})
    EXPECT_TRUE(card.designer.PopupEnabled(on));
  for (PopupEntry off : {PopupEntry::Zen, PopupEntry::Format, PopupEntry::Edit,
                         PopupEntry::ItemName, PopupEntry::PageLines, PopupEntry::ToBack})
    EXPECT_FALSE(card.designer.PopupEnabled(off));
  EXPECT_FALSE(card.designer.SetCondition(2));  // command 25 takes only 0 and 1
  EXPECT_TRUE(card.designer.SetCondition(0));

  // A log layout offers a different command set: 32 only on logs, 57 not on logs.
  Designer log(LayoutKind::Log);
  EXPECT_FALSE(log.designer.CommandOffered(57));
  EXPECT_TRUE(log.designer.CommandOffered(32));
  EXPECT_FALSE(card.designer.CommandOffered(32));
  // On a log, command 2 becomes a column and the grid grows beyond two rows. Column entries enable
  // Zen, item name and page lines, but not Condition or StartOffset.
  TPrnCommand* column = log.designer.AddCommand(2, {0, 0});
  EXPECT_EQ(column->Kind, KindColumn);
  EXPECT_TRUE(log.designer.SelectedIsColumn());
  EXPECT_GT(log.designer.Layout().Grid.RowCount, 2);
  for (PopupEntry on : {PopupEntry::Zen, PopupEntry::ItemName, PopupEntry::PageLines})
    EXPECT_TRUE(log.designer.PopupEnabled(on));
  EXPECT_FALSE(log.designer.PopupEnabled(PopupEntry::Condition));
  EXPECT_FALSE(log.designer.PopupEnabled(PopupEntry::StartOffset));
}

TEST(LayoutDesigner, DeletionAsksWithTheLabel) {
  Designer d(LayoutKind::Log);
  // On a log this command is added as a column, so the typed position below sets the grid's Left
  // and Top rather than the item's.
  d.designer.AddCommand(CmdHisQTH, {0, 0});
  // A column's typed position moves the whole grid.
  d.prompter.inputs = {std::string("10,+20")};
  ASSERT_TRUE(d.designer.AskPosition());
  EXPECT_EQ(d.designer.Layout().Grid.Left, Mm(10));
  EXPECT_EQ(d.designer.Layout().Grid.Top, Mm(20));
  // The first answer cancels and the column stays; the second deletes it and clears the selection,
  // and the question quotes the item's label.
  d.prompter.answers = {Answer::Cancel, Answer::Ok};
  EXPECT_FALSE(d.designer.DeleteSelected());
  EXPECT_EQ(d.designer.Layout().Columns.size(), 1u);
  EXPECT_TRUE(d.designer.DeleteSelected());
  EXPECT_TRUE(d.designer.Layout().Columns.empty());
  EXPECT_EQ(d.designer.Selected(), nullptr);
  EXPECT_EQ(d.prompter.ShownUtf8().back(), "相手運用場所 を削除しますか？");
}

TEST(LayoutDesigner, SurfaceShowsDesignTextsAndTheGrid) {
  Designer d(LayoutKind::Log);
  d.designer.AddHeaderItem(CmdUserText, {10, 10});
  d.designer.AddCommand(2, {0, 0});
  // Three rows are one heading row and two sample rows, so after the header item's text the column
  // shows its title, then the sample call twice.
  d.designer.Layout().Grid.RowCount = 3;
  const DisplayList page = ComposeDesignPage(d.designer.Layout());
  ASSERT_EQ(page.PageCount(), 1u);
  const auto texts = testing::PageTextsUtf8(page)[0];
  EXPECT_EQ(texts, (std::vector<std::string>{"任意の文字列", "相手ｺｰﾙｻｲﾝ", "JA1ZZZ ", "JA1ZZZ "}));
}

}  // namespace
}  // namespace zurozi::printing
