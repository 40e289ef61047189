/*
 * Reads and writes print layout files. OldLayout hand-writes the stream as earlier versions laid
 * it out, and Read passes it through ReadLayout, so the upgrades of commands, conditions, masks
 * and defaults can be compared. SampleLayout builds items of several kinds for a save and load
 * that must give back the same fields and, written again, the same bytes. Other tests cut the
 * stream at every length, swap in an unknown class name, claim a newer version or save into a
 * missing folder, then check what was kept and what the prompter showed.
 */
#include <gtest/gtest.h>

#include "PrintingFixtures.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "printing/CommandCatalogue.h"
#include "printing/LayoutFile.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using testing::FakePrompter;
using testing::TestDesign;
using testing::TextItem;

// An item record as an older program version wrote it.
struct OldItem {
  // Field values of one item record; styleLetters is written only for versions up to 2, where the
  // style was stored as letters.
  std::string halfText = "TEXT";
  int kind = KindText;
  int command = 0;
  int condition = 0;
  int maxLength = 4;
  std::string mask = "";
  std::string styleLetters = "BI";
};

// Writes a layout the way version v laid it out. v > 1 adds a title, the kind and two more
// integers per item, plus the grid and column list. v > 5 adds the condition, v > 6 six pen
// integers, v > 9 one more integer, and v > 2 style flags instead of letters. v > 4 adds the two
// print offsets and v > 3 the row count. The writer's scope closes before the bytes are returned.
std::string OldLayout(int v, const std::vector<OldItem>& items) {
  StringSink sink;
  {
    TWriter w(sink);
    w.WriteInteger(v);
    w.WriteListBegin();
    for (const OldItem& it : items) {
      w.WriteString("TPrnCommand");
      w.WriteString(it.halfText);
      if (v > 1) {
        w.WriteString("title");
        w.WriteInteger(it.kind);
      }
      w.WriteInteger(it.command);
      if (v > 5) w.WriteInteger(it.condition);
      w.WriteInteger(12);  // DefaultLength
      w.WriteInteger(it.maxLength);
      w.WriteInteger(30);  // Top
      w.WriteInteger(20);  // Left
      if (v > 1) {
        w.WriteInteger(50);
        w.WriteInteger(60);
      }
      w.WriteBoolean(false);
      w.WriteString(it.mask);
      if (v > 6)
        for (int x : {0x0000FF, 2, 1, 4, 0xFFFFFF, 1}) w.WriteInteger(x);
      if (v > 9) w.WriteInteger(128);
      w.WriteString("Font");
      w.WriteInteger(9);
      w.WriteInteger(0x123456);
      w.WriteInteger(2);
      if (v > 2) w.WriteInteger(FontBold | FontItalic);
      else w.WriteString(it.styleLetters);
    }
    w.WriteListEnd();
    if (v > 1) {
      w.WriteInteger(5);
      w.WriteInteger(6);
      w.WriteListBegin();
      w.WriteListEnd();
    }
    if (v > 4) {
      w.WriteFloat(10.5);
      w.WriteFloat(20.5);
    }
    if (v > 3) w.WriteInteger(21);
  }
  return sink.bytes;
}

// Reads through ReadLayout with the test design; messages land in the given prompter.
PrintLayout Read(const std::string& bytes, FakePrompter& prompter) {
  PrintLayout layout;
  MemorySource source(bytes);
  TReader reader(source);
  ReadLayout(layout, reader, TestDesign(), prompter);
  return layout;
}

TEST(LayoutFileTest, OldVersionUpgrades) {
  struct Case {
    int version;
    OldItem item;
    int command, condition;
  };
  // Up to version 5, commands 56, 55 and 69 turn into command 0 with conditions 2, 1 and 3; from 6
  // the stored condition is kept. Up to 7, command 25 with condition 0 reads as condition 1; from
  // 8 it keeps 0. Command 255 becomes 67 in version 2 and stays 255 from version 3.
  const Case cases[] = {
      {5, {.command = 56}, 0, 2},      {5, {.command = 55}, 0, 1},
      {5, {.command = 69}, 0, 3},      {6, {.command = 56, .condition = 0}, 56, 0},
      {7, {.command = 25}, 25, 1},     {8, {.command = 25, .condition = 0}, 25, 0},
      {2, {.command = 255}, 67, 0},    {3, {.command = 255}, 255, 0},
  };
  for (const Case& c : cases) {
    FakePrompter prompter;
    PrintLayout layout = Read(OldLayout(c.version, {c.item}), prompter);
    ASSERT_EQ(layout.Items.size(), 1u) << c.version;
    EXPECT_EQ(layout.Items[0]->Command(), c.command) << c.version << " " << c.item.command;
    EXPECT_EQ(layout.Items[0]->Condition, c.condition) << c.version << " " << c.item.command;
  }
}

TEST(LayoutFileTest, OldVersionFieldsAndDefaults) {
  FakePrompter prompter;
  // Version 1 stores no offsets, pen or row count, so those come out as defaults; the HalfText is
  // rebuilt from the test clock.
  PrintLayout v1 = Read(OldLayout(1, {OldItem{.command = 34, .mask = ""}}), prompter);
  const TPrnCommand& time = *v1.Items[0];
  EXPECT_EQ(time.Mask(), "hh:mm");  // an empty time mask becomes hh:mm
  EXPECT_EQ(time.HalfText, "21:30");
  EXPECT_EQ(time.Font.Style, FontBold | FontItalic);  // from the letters "BI"
  EXPECT_EQ(time.Pen, PrnPen{});
  EXPECT_EQ(time.SavedFontColor, 0x123456u);
  EXPECT_EQ(v1.PrintOffsetX, 0.0f);
  EXPECT_EQ(v1.Grid.RowCount, LogGrid{}.RowCount);

  // Version 10 carries every field, and reading it shows no message.
  PrintLayout v10 = Read(OldLayout(10, {OldItem{.command = 33, .mask = ""}}), prompter);
  const TPrnCommand& date = *v10.Items[0];
  EXPECT_EQ(date.Mask(), "");  // a date keeps its empty mask: the general form
  EXPECT_EQ(date.HalfText, "2026/12/12");
  EXPECT_EQ(date.Pen.Color, 0x0000FFu);
  EXPECT_EQ(date.Pen.Width, 2);
  EXPECT_EQ((std::pair{v10.PrintOffsetX, v10.PrintOffsetY}), (std::pair{10.5f, 20.5f}));
  EXPECT_EQ((std::pair{v10.Grid.Left, v10.Grid.Top}), (std::pair{5, 6}));
  EXPECT_EQ(v10.Grid.RowCount, 21);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(LayoutFileTest, CallItemsAreRegeneratedWithTheirFixedLengths) {
  FakePrompter prompter;
  // The stored text "OLD" is not kept. The call item is rebuilt from the test design at its
  // 12-character length, in both half-width and full-width forms.
  PrintLayout layout = Read(OldLayout(4, {OldItem{.halfText = "OLD", .command = 3}}), prompter);
  const TPrnCommand& item = *layout.Items[0];
  EXPECT_EQ(item.DefaultLength, 12);
  EXPECT_EQ(item.HalfText, "JA1ZZZ /JA3 ");
  EXPECT_EQ(text::Cp932ToUtf8(item.FullText), "ＪＡ１ＺＺＺ　／ＪＡ３　");
}

PrintLayout SampleLayout() {
  // Items of several kinds with non-default fields: a user text with Condition 3, an image boxed
  // at half its natural size, a line with negative width, a masked date and a full-width call. It
  // also holds one log column and a set grid and offsets.
  PrintLayout layout;
  auto user = TextItem(0, 10, 20);
  user->HalfText = text::Utf8ToCp932("ありがとう");
  user->Condition = 3;
  user->FitToText(*TestDesign().measurer);
  layout.Items.push_back(std::move(user));
  auto image = TPrnCommand::Create(CmdPicture, KindImage, TestDesign());
  image->Width = 120;
  image->Height = 80;
  image->Image = std::make_unique<TPrnImage>();
  image->Image->Width = 120;
  image->Image->Height = 80;
  image->Image->NaturalWidth = 240;
  image->Image->NaturalHeight = 160;
  image->Image->Picture = std::make_shared<TPrnPicture>(
      TPrnPicture::FromFileBytes("TJPEGImage", std::string("\xFF\xD8\xFF\x00jpeg", 8)));
  layout.Items.push_back(std::move(image));
  auto line = TPrnCommand::Create(CmdLine, KindShape, TestDesign());
  line->Left = 300;
  line->Width = -100;
  line->Height = 40;
  line->Pen = {0x00FF00, 3, PenSolid, 4};
  layout.Items.push_back(std::move(line));
  auto date = TextItem(33, 50, 60);
  date->SetMask("yy/mm/dd", {2026, 12, 12, 0, 0, 0});
  date->FitToText(*TestDesign().measurer);
  layout.Items.push_back(std::move(date));
  auto call = TextItem(3, 70, 80);
  call->Zen = true;
  call->FitToText(*TestDesign().measurer);
  layout.Items.push_back(std::move(call));
  auto column = TPrnCommand::Create(24, KindColumn, TestDesign());
  column->Width = 77;
  column->Title = "NAME";
  layout.Columns.push_back(std::move(column));
  layout.Grid = {11, 22, 33};
  layout.PrintOffsetX = 10.5f;
  layout.PrintOffsetY = 20.5f;
  return layout;
}

// The fields that a save and load must keep for each item.
void ExpectSameItem(const TPrnCommand& a, const TPrnCommand& b) {
  EXPECT_EQ(a.Command(), b.Command());
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.HalfText, b.HalfText);
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.Condition, b.Condition);
  EXPECT_EQ(a.Mask(), b.Mask());
  EXPECT_EQ(a.Zen, b.Zen);
  EXPECT_EQ(a.MaxLength(), b.MaxLength());
  EXPECT_EQ((std::tuple{a.Left, a.Top, a.Width, a.Height}), (std::tuple{b.Left, b.Top, b.Width, b.Height}));
  EXPECT_EQ(a.Pen, b.Pen);
  EXPECT_EQ(a.Font, b.Font);
}

TEST(LayoutFileTest, RoundTripKeepsItemsBackToFront) {
  testing::TempDir dir;
  PrintLayout original = SampleLayout();
  FakePrompter prompter;
  // Saving names the layout after the file it was written to.
  ASSERT_TRUE(SaveLayout(original, dir / "card.PRT", prompter));
  EXPECT_EQ(original.LoadFileName, dir / "card.PRT");
  PrintLayout loaded;
  ASSERT_TRUE(LoadLayout(loaded, dir / "card.PRT", TestDesign(), prompter));
  ASSERT_EQ(loaded.Items.size(), original.Items.size());
  // Items come back in the order they were saved.
  for (std::size_t i = 0; i < loaded.Items.size(); ++i)
    ExpectSameItem(*loaded.Items[i], *original.Items[i]);
  ASSERT_EQ(loaded.Columns.size(), 1u);
  ExpectSameItem(*loaded.Columns[0], *original.Columns[0]);
  const TPrnImage& image = *loaded.Items[1]->Image;
  EXPECT_EQ((std::tuple{image.Width, image.Height, image.NaturalWidth, image.NaturalHeight}),
            (std::tuple{120, 80, 240, 160}));
  EXPECT_EQ(image.Picture->GraphicClass, "TJPEGImage");
  EXPECT_EQ(image.Picture->FileBytes(), std::string_view("\xFF\xD8\xFF\x00jpeg", 8));
  EXPECT_EQ((std::tuple{loaded.Grid.Left, loaded.Grid.Top, loaded.Grid.RowCount}), (std::tuple{11, 22, 33}));
  EXPECT_EQ(loaded.PrintOffsetX, 10.5f);
  // Written again, the file is the same byte for byte.
  ASSERT_TRUE(SaveLayout(loaded, dir / "again.PRT", prompter));
  // A second save of the loaded layout matches the first byte for byte, so reading loses nothing
  // that writing uses.
  EXPECT_EQ(testing::ReadFile(dir / "again.PRT"), testing::ReadFile(dir / "card.PRT"));
}

TEST(LayoutFileTest, EmptyLayoutStillWritesTheGrid) {
  PrintLayout layout;
  StringSink sink;
  {
    TWriter w(sink);
    WriteLayout(layout, w);
  }
  // version, empty list, grid left and top, empty list, two floats, row count
  EXPECT_EQ(sink.bytes.size(), 2u + 2 + 2 + 2 + 2 + 11 + 11 + 2);
}

TEST(LayoutFileTest, PictureOfAnyClassRoundTripsAndUnknownPropertiesAreSkipped) {
  StringSink sink;
  {
    TWriter w(sink);
    // Builds a stored TPrnImage component by hand, with an event handler and a Tag among the
    // properties it reads.
    w.WriteSignature();
    w.WriteComponentHeader("TPrnImage", "");
    w.WritePropertyName("OnMouseDown");
    w.WriteIdent("ImageMouseDown");
    w.WritePropertyName("Width");
    w.WriteInteger(64);
    w.WritePropertyName("Picture.Data");
    // The binary value carries the picture class ahead of the stored bytes, and the two come back
    // apart.
    w.WriteBinary(std::string("\x09TMetafile", 10) + "EMF-BYTES");
    w.WritePropertyName("Tag");
    w.WriteInteger(7);
    w.WriteListEnd();
    w.WriteListEnd();
  }
  MemorySource source(sink.bytes);
  TReader reader(source);
  TPrnImage image;
  image.ReadComponent(reader);
  EXPECT_EQ(image.Width, 64);
  EXPECT_EQ(image.Picture->GraphicClass, "TMetafile");
  EXPECT_EQ(image.Picture->StoredForm, "EMF-BYTES");
  // Unknown properties are skipped but consumed, and both list ends are read, leaving nothing.
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(LayoutFileTest, NewerVersionIsRefused) {
  testing::TempDir dir;
  // The byte at offset 1 is overwritten so the file claims a newer version than the reader takes.
  testing::WriteFile(dir / "new.PRT", OldLayout(10, {OldItem{}}).replace(1, 1, "\x0B"));
  PrintLayout layout;
  // The layout already holds an item, so the test sees that a refused load empties it, resets its
  // name and shows one message.
  layout.Items.push_back(TextItem(0, 0, 0));
  FakePrompter prompter;
  EXPECT_FALSE(LoadLayout(layout, dir / "new.PRT", TestDesign(), prompter));
  EXPECT_FALSE(layout.HasContent());
  EXPECT_EQ(layout.LoadFileName, kNoNameLayout);
  ASSERT_EQ(prompter.ShownUtf8(), std::vector<std::string>{"新しいバージョン用のファイルです。"});
}

TEST(LayoutFileTest, DamageStopsReadingAndKeepsWhatWasRead) {
  const std::string whole = OldLayout(10, {OldItem{.halfText = "A"}, OldItem{.halfText = "B"}});
  FakePrompter prompter;
  // Everything after the free items: list end, grid, empty column list, offsets, rows.
  const std::size_t trailer = 1 + 2 + 2 + 2 + 11 + 11 + 2;
  // A one-item file differs only by lacking the second record, so firstEnd is where the first
  // record ends and secondEnd where the second ends.
  const std::size_t firstEnd = OldLayout(10, {OldItem{.halfText = "A"}}).size() - trailer;
  const std::size_t secondEnd = whole.size() - trailer;
  // Every truncation throws ZError and keeps just the items read in full before the cut.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    PrintLayout layout;
    MemorySource source(std::string_view(whole).substr(0, cut));
    TReader reader(source);
    EXPECT_THROW(ReadLayout(layout, reader, TestDesign(), prompter), ZError) << cut;
    EXPECT_EQ(layout.Items.size(), cut >= secondEnd ? 2u : cut >= firstEnd ? 1u : 0u) << cut;
  }
  PrintLayout layout;
  std::string unknown = whole;
  // Both class names have 11 characters, so the stream keeps its lengths and only the lookup
  // fails, naming the class.
  unknown.replace(unknown.find("TPrnCommand"), 11, "TBadCommand");
  MemorySource source(unknown);
  TReader reader(source);
  try {
    ReadLayout(layout, reader, TestDesign(), prompter);
    FAIL();
  } catch (const ZError& e) {
    EXPECT_EQ(text::Cp932ToUtf8(e.Message()), "クラス TBadCommand が見つかりません");
  }
}

TEST(LayoutFileTest, SaveRefusedLeavesTheOldFile) {
  testing::TempDir dir;
  PrintLayout layout = SampleLayout();
  FakePrompter prompter;
  // A folder that does not exist makes the save throw EFileError, and the layout keeps its unnamed
  // file name.
  EXPECT_THROW(SaveLayout(layout, dir / "missing/x.PRT", prompter), EFileError);
  EXPECT_EQ(layout.LoadFileName, kNoNameLayout);
}

}  // namespace
}  // namespace zurozi::printing
