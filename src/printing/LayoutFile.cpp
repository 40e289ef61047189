/*
 * Stores a print layout as a stream of tagged values and reads it back. WriteLayout always writes
 * the current version: a version number, the free items, the grid origin, the log columns, the
 * print offsets and the row count. ReadLayout reads the same order but gates each field on the
 * file's version, upgrades old commands and clamps sizes so that a damaged file cannot make
 * drawing overflow. Each item record starts with a class name that ReadItemClass checks before
 * ReadItem reads the fields. SaveLayout and LoadLayout wrap the two in a file and set
 * LoadFileName.
 */
#include "printing/LayoutFile.h"

#include <algorithm>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "printing/CommandCatalogue.h"
#include "printing/PrintText.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// More rows than any page holds: a stored count beyond it is damage and is cut to it.
constexpr int kMostRows = 1000;
// Positions and sizes beyond a few hundred metres, pens and fonts beyond any real one, are
// damage; they are cut so that drawing never overflows.
constexpr int kMostUnits = 1000000;
constexpr int kMostPenWidth = 1000;
constexpr int kMostFontSize = 1000;
constexpr int kMostLength = 0xFFFF;  // MaxLength is 16 bits

// Every position and size in the file is read through here, so a damaged value is cut to
// ±kMostUnits.
int Units(TReader& r) { return std::clamp(r.ReadInteger(), -kMostUnits, kMostUnits); }

// The field order must match what ReadItem reads for kLayoutVersion. The class name goes first
// because ReadItemClass expects it. SavedFontColor goes in the font colour slot, and ReadItem
// reads it back into both Font.Color and SavedFontColor.
void WriteItem(const TPrnCommand& item, TWriter& w) {
  w.WriteString("TPrnCommand");
  w.WriteString(item.HalfText);
  w.WriteString(item.Title);
  w.WriteInteger(item.Kind);
  w.WriteInteger(item.Command());
  w.WriteInteger(item.Condition);
  w.WriteInteger(item.DefaultLength);
  w.WriteInteger(item.MaxLength());
  w.WriteInteger(item.Top);
  w.WriteInteger(item.Left);
  w.WriteInteger(item.Width);
  w.WriteInteger(item.Height);
  w.WriteBoolean(item.Zen);
  w.WriteString(item.Mask());
  w.WriteInteger(static_cast<std::int32_t>(item.Pen.Color));
  w.WriteInteger(item.Pen.Width);
  w.WriteInteger(item.Pen.Style);
  w.WriteInteger(item.Pen.Mode);
  w.WriteInteger(static_cast<std::int32_t>(item.Brush.Color));
  w.WriteInteger(item.Brush.Style);
  w.WriteInteger(item.Font.Charset);
  w.WriteString(item.Font.Name);
  w.WriteInteger(item.Font.Size);
  w.WriteInteger(static_cast<std::int32_t>(item.SavedFontColor));
  w.WriteInteger(item.Font.Pitch);
  w.WriteInteger(item.Font.Style);
  // Only image items carry an image record. A null Image writes a default TPrnImage, so the record
  // keeps its shape and the reader stays aligned.
  if (item.Kind == KindImage) {
    const TPrnImage empty;
    const TPrnImage& image = item.Image ? *item.Image : empty;
    image.WriteComponent(w);
    w.WriteInteger(image.NaturalWidth);
    w.WriteInteger(image.NaturalHeight);
    w.WriteInteger(image.Width);
    w.WriteInteger(image.Height);
  }
}

// Files up to version 2 store the style as letters. For example, "BU" gives FontBold |
// FontUnderline, and any other letter is ignored.
int FontStyleFromLetters(const std::string& letters) {
  int style = 0;
  for (char c : letters) {
    if (c == 'B') style |= FontBold;
    else if (c == 'I') style |= FontItalic;
    else if (c == 'U') style |= FontUnderline;
    else if (c == 'S') style |= FontStrikeOut;
  }
  return style;
}

// One item record of a file of version v (the class name already read).
std::unique_ptr<TPrnCommand> ReadItem(TReader& r, int v, const DesignContext& ctx) {
  auto item = std::make_unique<TPrnCommand>();
  // The font starts as the window font, so files before version 10, which store no charset, keep
  // the window font's charset.
  item->Font = ctx.windowFont;
  item->HalfText = r.ReadString();
  // Version 1 records have no title or kind, so those keep TPrnCommand's defaults.
  if (v > 1) {
    item->Title = r.ReadString();
    item->Kind = static_cast<std::uint8_t>(r.ReadInteger());
  }
  item->SetCommand(r.ReadInteger(), ctx.now);
  if (v > 5) item->Condition = r.ReadInteger();
  // Files up to version 7 get Condition 1 for CmdHisQTH, whatever was stored.
  if (v <= 7 && item->Command() == CmdHisQTH) item->Condition = 1;
  item->DefaultLength = std::clamp(r.ReadInteger(), 0, kMostLength);
  if (v <= 2 && item->Command() == 255) item->SetCommand(CmdComment, ctx.now);
  // Files up to version 5 turn three commands into CmdUserText with a condition. For example, a
  // stored 56 becomes CmdUserText with Condition 2.
  if (v <= 5) {
    const int obsolete[][2] = {{55, 1}, {56, 2}, {69, 3}};
    for (const auto& [command, condition] : obsolete) {
      if (item->Command() == command) {
        item->Condition = condition;
        item->SetCommand(CmdUserText, ctx.now);
      }
    }
  }
  const int n = item->Command();
  // These commands get a fixed default length whatever was stored. Placeholder commands then get
  // HalfText padded to it; for example, command 3 gets a placeholder padded right to 12
  // characters.
  if (n == 2 || n == 4 || n == 6) item->DefaultLength = 7;
  else if (n == 3 || n == 5) item->DefaultLength = 12;
  else if (n == 7 || n == 8) item->DefaultLength = 5;
  if ((n >= 2 && n <= 6) || (n >= 25 && n <= 31) || (n >= 49 && n <= 54) || n == 60)
    item->HalfText = PadRight(PlaceholderText(n, ctx.ownCall, ctx.now), item->DefaultLength);
  // The stored MaxLength is kept in a local because it is applied again after SetMask, so the
  // stored value is the one that stays.
  const int maxLength = r.ReadInteger();
  item->SetMaxLength(maxLength);
  if (KeepsFullText(n)) item->FullText = ToFullWidth(item->HalfText);
  item->Top = Units(r);
  item->Left = Units(r);
  // Width and height are read here but applied only after FitToText, so columns and shapes keep
  // their stored size instead of the size fitted to their text.
  int keptWidth = 0, keptHeight = 0;
  if (v > 1) {
    keptWidth = Units(r);
    keptHeight = Units(r);
  }
  item->Zen = r.ReadBoolean();
  std::string mask = r.ReadString();
  // An empty mask on a time command becomes "hh:mm".
  if (mask.empty() && (n == CmdStartTime || n == CmdEndTime || n == CmdNow)) mask = "hh:mm";
  item->SetMask(std::move(mask), ctx.now);
  item->SetMaxLength(maxLength);
  // Pen and brush are stored only from version 7; older files keep TPrnCommand's defaults.
  if (v > 6) {
    item->Pen.Color = static_cast<std::uint32_t>(r.ReadInteger());
    item->Pen.Width = std::clamp(r.ReadInteger(), 0, kMostPenWidth);
    item->Pen.Style = r.ReadInteger();
    item->Pen.Mode = r.ReadInteger();
    item->Brush.Color = static_cast<std::uint32_t>(r.ReadInteger());
    item->Brush.Style = r.ReadInteger();
  }
  if (v > 9) item->Font.Charset = r.ReadInteger();
  item->Font.Name = r.ReadString();
  // Font sizes may be negative, so the clamp is symmetric.
  item->Font.Size = std::clamp(r.ReadInteger(), -kMostFontSize, kMostFontSize);
  item->Font.Color = static_cast<std::uint32_t>(r.ReadInteger());
  item->Font.Pitch = r.ReadInteger();
  item->Font.Style = v > 2 ? r.ReadInteger() : FontStyleFromLetters(r.ReadString());
  item->SavedFontColor = item->Font.Color;
  // Without a measurer the item's size is not fitted to its text.
  if (ctx.measurer) item->FitToText(*ctx.measurer);
  if (v > 1 && item->Kind == KindColumn) item->Width = keptWidth;
  if (item->Kind == KindShape) {
    item->Width = keptWidth;
    item->Height = keptHeight;
  }
  // The component's own size is clamped and used as both natural and shown size. From version 9
  // the file follows it with separate natural and shown sizes, which replace those. The item takes
  // the shown size.
  if (item->Kind == KindImage) {
    auto image = std::make_unique<TPrnImage>();
    image->ReadComponent(r);
    image->Width = std::clamp(image->Width, -kMostUnits, kMostUnits);
    image->Height = std::clamp(image->Height, -kMostUnits, kMostUnits);
    image->NaturalWidth = image->Width;
    image->NaturalHeight = image->Height;
    if (v > 8) {
      image->NaturalWidth = Units(r);
      image->NaturalHeight = Units(r);
      image->Width = Units(r);
      image->Height = Units(r);
    }
    item->Width = image->Width;
    item->Height = image->Height;
    item->Image = std::move(image);
  }
  return item;
}

// The class name of an item record: one of the classes the program registers.
void ReadItemClass(TReader& r) {
  // Any other class name raises ZError naming it and ends the read. All three accepted names are
  // read alike by ReadItem.
  const std::string name = r.ReadString();
  if (name != "TPrnCommand" && name != "TPrnImage" && name != "TPanel")
    throw ZError(SJ("クラス ") + name + SJ(" が見つかりません"));
}

}  // namespace

void WriteLayout(const PrintLayout& layout, TWriter& w) {
  // The order here is the order ReadLayout expects: version, items, grid origin, columns, offsets
  // and row count.
  w.WriteInteger(kLayoutVersion);
  w.WriteListBegin();
  for (const auto& item : layout.Items) WriteItem(*item, w);
  w.WriteListEnd();
  w.WriteInteger(layout.Grid.Left);
  w.WriteInteger(layout.Grid.Top);
  w.WriteListBegin();
  for (const auto& column : layout.Columns) WriteItem(*column, w);
  w.WriteListEnd();
  w.WriteFloat(layout.PrintOffsetX);
  w.WriteFloat(layout.PrintOffsetY);
  w.WriteInteger(layout.Grid.RowCount);
}

bool ReadLayout(PrintLayout& layout, TReader& r, const DesignContext& ctx, Prompter& prompter) {
  const int v = r.ReadInteger();
  // A newer version is refused with a message; older versions are read with their upgrades.
  if (v > kLayoutVersion) {
    prompter.message(MsgType::Error, MsgButtons::Ok, SJ("新しいバージョン用のファイルです。"));
    return false;
  }
  r.ReadListBegin();
  while (!r.EndOfList()) {
    ReadItemClass(r);
    layout.Items.push_back(ReadItem(r, v, ctx));
  }
  r.ReadListEnd();
  // Version 1 files have no grid origin or columns.
  if (v > 1) {
    layout.Grid.Left = Units(r);
    layout.Grid.Top = Units(r);
    r.ReadListBegin();
    while (!r.EndOfList()) {
      ReadItemClass(r);
      auto column = ReadItem(r, v, ctx);
      layout.Columns.push_back(std::move(column));
    }
    r.ReadListEnd();
  }
  // The offsets are reset first so that files before version 5 get 0, not values left in the
  // layout.
  layout.PrintOffsetX = layout.PrintOffsetY = 0;
  if (v > 4) {
    layout.PrintOffsetX = static_cast<float>(r.ReadFloat());
    layout.PrintOffsetY = static_cast<float>(r.ReadFloat());
  }
  if (v > 3) {
    // Before version 4 the row count is not stored, and Grid.RowCount keeps whatever the layout
    // held (the LogGrid default after LoadLayout's Clear).
    layout.Grid.RowCount = std::clamp(r.ReadInteger(), 1, kMostRows);
  }
  return true;
}

bool SaveLayout(PrintLayout& layout, const std::string& path, Prompter& prompter) {
  // The file is created outside the try, so its EFileError propagates to the caller instead of
  // becoming false.
  AtomicFile file(path);  // raises EFileError when the file cannot be created
  try {
    {
      TWriter writer(file);
      WriteLayout(layout, writer);
      writer.FlushBuffer();
    }
    // Commit comes only after the whole layout is written and flushed. A ZError anywhere up to
    // here shows a message, yields false and leaves LoadFileName unchanged.
    file.Commit();
  } catch (const ZError&) {
    prompter.message(MsgType::Error, MsgButtons::Ok, SJ("保存に失敗しました。"));
    return false;
  }
  layout.LoadFileName = path;
  return true;
}

bool LoadLayout(PrintLayout& layout, const std::string& path, const DesignContext& ctx,
                Prompter& prompter) {
  layout.Clear();
  FileSource source(path);
  // The name is set before reading, so a ZError from a damaged file leaves this path with whatever
  // items were read.
  layout.LoadFileName = path;
  TReader reader(source);
  if (!ReadLayout(layout, reader, ctx, prompter)) {
    // A refused newer version clears the layout again, which also resets the name set above.
    layout.Clear();
    return false;
  }
  return true;
}

}  // namespace zurozi::printing
