/*
 * Keeps one layout with its selection and applies the designer's actions to it. New items go
 * through Adopt, or AddColumn on log layouts, and become the selection. Each pop-up edit first
 * checks PopupEnabled, so it runs only when its entry is enabled. Typed numbers are read inside
 * Report, and a false result leaves the layout unchanged. Text and column items are refitted after
 * every change of their content, and column changes end in RelayoutGrid.
 */
#include "printing/LayoutDesigner.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "common/ReportErrors.h"
#include "printing/CommandCatalogue.h"
#include "printing/DesignNumbers.h"
#include "printing/DesignPage.h"
#include "printing/DesignUnits.h"
#include "printing/PrintText.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// Commands printed only on log sheets, and only on cards.
bool LogOnly(int n) { return n == 32 || n == 46 || n == 61 || n == 62 || n == 66; }
bool CardOnly(int n) {
  return n == 6 || (n >= 49 && n <= 54) || n == 60 || (n >= 57 && n <= 59) || n == 65 ||
         n == 67 || n == 68 || (n >= 74 && n <= 77);
}
// Commands that only headers print; they have the header/footer menu.
bool HeaderOnly(int n) { return n == CmdToday || n == CmdNow || n == CmdPage || n == CmdPageOfPages; }

// Only commands with a designer label, leaving out the header-only ones and the picture, which
// come in through AddHeaderItem and AddImage.
std::vector<int> CommandsBetween(int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n)
    if (!DesignerLabel(n).empty() && !HeaderOnly(n) && n != CmdPicture) out.push_back(n);
  return out;
}

bool OneOf(int n, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), n) != set.end();
}

}  // namespace

LayoutDesigner::LayoutDesigner(LayoutKind kind, Prompter& prompter)
    : kind_(kind), prompter_(prompter) {}

bool LayoutDesigner::Report(const std::function<void()>& work) { return ReportErrors(prompter_, work); }

int LayoutDesigner::ColumnIndex(const TPrnCommand* column) const {
  for (std::size_t i = 0; i < layout_.Columns.size(); ++i)
    if (layout_.Columns[i].get() == column) return static_cast<int>(i);
  return -1;
}

const std::vector<int>& LayoutDesigner::MenuCommands(int menu) {
  // Built once on first use: menu 0 holds commands 0 to 31, and any other menu number gets all the
  // rest.
  static const std::vector<int> first = CommandsBetween(0, 31);
  static const std::vector<int> second = CommandsBetween(32, kCommandCount - 1);
  return menu == 0 ? first : second;
}

const std::vector<int>& LayoutDesigner::HeaderCommands() {
  static const std::vector<int> header{CmdUserText, CmdToday,  CmdNow,      CmdPage,
                                       CmdPageOfPages, CmdMyName, CmdMyAddress};
  return header;
}

bool LayoutDesigner::CommandOffered(int n) const {
  // A card layout offers every command except the log-only ones; a log layout offers every command
  // except the card-only ones.
  return kind_ == LayoutKind::Card ? !LogOnly(n) : !CardOnly(n);
}

void LayoutDesigner::Refit(TPrnCommand& item) {
  // Without a measurer, or for shapes and images, the item keeps its size.
  if (context_.measurer && (item.Kind == KindText || item.Kind == KindColumn)) {
    const int width = item.Width;
    item.FitToText(*context_.measurer);
    // A column keeps the width the operator gave it; only its height follows the text.
    if (item.Kind == KindColumn) item.Width = width;
  }
}

// Appended, so it comes after every earlier item in list order, and selected. The returned pointer
// stays valid while the layout's unique_ptr owns the item.
TPrnCommand* LayoutDesigner::Adopt(std::unique_ptr<TPrnCommand> item, DesignPoint topLeft) {
  item->Left = topLeft.x;
  item->Top = topLeft.y;
  TPrnCommand* raw = item.get();
  layout_.Items.push_back(std::move(item));
  selected_ = raw;
  return raw;
}

TPrnCommand* LayoutDesigner::AddCommand(int n, DesignPoint topLeft) {
  // On a log layout topLeft is ignored; AddColumn places the column against the printer page and
  // is given the prompter.
  if (kind_ == LayoutKind::Log) {
    auto column = TPrnCommand::Create(n, KindColumn, context_);
    TPrnCommand* raw = column.get();
    layout_.AddColumn(std::move(column), page_, prompter_);
    selected_ = raw;
    return raw;
  }
  auto item = TPrnCommand::Create(n, KindText, context_);
  // A new His QTH item on a card starts with condition 1, which SetCondition allows along with 0.
  if (n == CmdHisQTH) item->Condition = 1;
  return Adopt(std::move(item), topLeft);
}

TPrnCommand* LayoutDesigner::AddHeaderItem(int n, DesignPoint topLeft) {
  return Adopt(TPrnCommand::Create(n, KindText, context_), topLeft);
}

TPrnCommand* LayoutDesigner::AddShape(int tool, DesignPoint start, DesignPoint end,
                                      const PrnPen& pen) {
  // A zero-length drag or any other tool creates nothing and leaves the selection as it was.
  if (start == end || (tool != CmdLine && tool != CmdRectangle)) return nullptr;
  auto shape = std::make_unique<TPrnCommand>();
  shape->Kind = KindShape;
  shape->SetCommand(tool, context_.now);
  shape->Title = CommandCatalogue(tool).CommandName;
  shape->HalfText = SJ("図形");
  shape->Pen = pen;
  // Pens wider than one unit are made solid.
  if (shape->Pen.Width > 1) shape->Pen.Style = PenSolid;
  shape->Brush = PrnBrush{kColorWhite, 1};
  // A drag up or left gives a signed size. Only a rectangle is normalised, so a line from (50,40)
  // to (10,10) keeps the box (50, 40, −40, −30) with its start at Left/Top.
  DesignBox box{start.x, start.y, end.x - start.x, end.y - start.y};
  if (tool == CmdRectangle) box = Normalized(box);
  SetBox(*shape, box);
  return Adopt(std::move(shape), {box.left, box.top});
}

TPrnCommand* LayoutDesigner::AddImage(std::shared_ptr<const TPrnPicture> picture, int naturalWidth,
                                      int naturalHeight, DesignPoint topLeft) {
  auto holder = std::make_unique<TPrnCommand>();
  holder->Kind = KindImage;
  holder->SetCommand(CmdPicture, context_.now);
  holder->Title = CommandCatalogue(CmdPicture).CommandName;
  holder->HalfText = SJ("ﾋﾞｯﾄﾏｯﾌﾟ");
  holder->Image = std::make_unique<TPrnImage>();
  holder->Image->Picture = std::move(picture);
  // Natural sizes below 1 become 1, and the holder starts at exactly that size.
  holder->Image->NaturalWidth = std::max(1, naturalWidth);
  holder->Image->NaturalHeight = std::max(1, naturalHeight);
  SetBox(*holder, {topLeft.x, topLeft.y, holder->Image->NaturalWidth, holder->Image->NaturalHeight});
  TPrnCommand* raw = holder.get();
  // Put at the front of the list, so it comes before every other picture when pictures are drawn
  // in list order.
  layout_.Items.insert(layout_.Items.begin(), std::move(holder));
  selected_ = raw;
  return raw;
}

void LayoutDesigner::MoveTo(TPrnCommand& item, DesignPoint topLeft) {
  // Only the position is snapped; Width and Height are not touched.
  const DesignPoint p = Snap(topLeft);
  item.Left = p.x;
  item.Top = p.y;
}

void LayoutDesigner::DragCorner(TPrnCommand& item, int corner, DesignPoint p, bool freeAspect) {
  const DesignBox box = BoxOf(item);
  const DesignPoint at = Snap(p);
  DesignBox next;
  // Aspect is kept only for an image item that has an Image and when freeAspect is false.
  if (item.Kind == KindImage && item.Image && !freeAspect)
    next = MoveCornerKeepingAspect(box, corner, at, item.Image->NaturalWidth,
                                   item.Image->NaturalHeight);
  else
    next = MoveCorner(box, corner, at);
  // A line keeps its direction; rectangles and pictures are normalised.
  if (!(item.Kind == KindShape && item.Command() == CmdLine)) next = Normalized(next);
  SetBox(item, next);
}

TPrnCommand* LayoutDesigner::ShapeAt(DesignPoint p) const {
  TPrnCommand* hit = nullptr;
  for (const auto& item : layout_.Items)
    if (item->Kind == KindShape && ShapeHit(*item, p)) hit = item.get();
  return hit;
}

bool LayoutDesigner::AskPosition() {
  if (!selected_) return false;
  const auto text = prompter_.input(SJ("座標指定"), SJ("X(水平), Y(垂直) [mm]  例) 10.5,20.5"),
                                    lastPosition_);
  if (!text) return false;
  lastPosition_ = *text;
  // A column stands for the whole grid.
  const DesignPoint current = SelectedIsColumn() ? DesignPoint{layout_.Grid.Left, layout_.Grid.Top}
                                                 : DesignPoint{selected_->Left, selected_->Top};
  DesignPoint p;
  // TypedPosition already truncates to half millimetres, so a free item takes the point as read.
  if (!Report([&] { p = TypedPosition(*text, current); })) return false;
  if (SelectedIsColumn()) {
    // MoveGrid snaps the point and lays the grid out again.
    MoveGrid(p);
  } else {
    selected_->Left = p.x;
    selected_->Top = p.y;
  }
  return true;
}

bool LayoutDesigner::DeleteSelected() {
  if (!selected_) return false;
  if (prompter_.message(MsgType::Confirmation, MsgButtons::OkCancel,
                        DeleteLabel(*selected_) + SJ(" を削除しますか？")) != Answer::Ok)
    return false;
  auto& list = SelectedIsColumn() ? layout_.Columns : layout_.Items;
  // Read before selected_ is cleared below, because SelectedIsColumn needs the selection.
  const bool column = SelectedIsColumn();
  std::erase_if(list, [&](const auto& item) { return item.get() == selected_; });
  selected_ = nullptr;
  if (column) {
    // With no columns left, the row count goes back to a default LogGrid's; otherwise the
    // remaining columns are laid out again.
    if (layout_.Columns.empty()) layout_.Grid.RowCount = LogGrid{}.RowCount;
    else RelayoutGrid();
  }
  return true;
}

bool LayoutDesigner::AskGridPitch() {
  const std::string current = MmText(layout_.GridPitch);
  const auto text = prompter_.input(SJ("ｸﾞﾘｯﾄﾞ間隔 (mm)"), SJ("ｸﾞﾘｯﾄﾞ間隔 (mm)"),
                                    current.substr(current.find_first_not_of(' ')));
  if (!text) return false;
  float pitch = 0;
  // GridPitchOf takes the absolute value and never gives less than 1 mm.
  if (!Report([&] { pitch = GridPitchOf(*text); })) return false;
  layout_.GridPitch = pitch;
  return true;
}

std::string LayoutDesigner::PopupTitle() const {
  if (!selected_) return SJ("未選択");
  return SJ("選択ｺﾏﾝﾄﾞ: ") + CommandCatalogue(selected_->Command()).CommandName;
}

bool LayoutDesigner::PopupEnabled(PopupEntry entry) const {
  const bool card = kind_ == LayoutKind::Card;
  // These two entries do not depend on a selected free item: the start offset only needs a card
  // layout, and the page lines need a grid with a selected column.
  if (entry == PopupEntry::StartOffset) return card;
  if (entry == PopupEntry::PageLines) return !layout_.Columns.empty() && SelectedIsColumn();
  if (!selected_) return false;
  const int n = selected_->Command();
  // Text items and columns share the font, length, format and edit entries.
  const bool textual = selected_->Kind == KindText || selected_->Kind == KindColumn;
  switch (entry) {
    case PopupEntry::Position:
    case PopupEntry::Delete: return true;
    case PopupEntry::Font: return textual;
    case PopupEntry::Zen: return textual && KeepsFullText(n);
    case PopupEntry::PrintLength: return textual && IsLengthCut(n);
    case PopupEntry::Format:
      return textual && OneOf(n, {CmdDate, CmdStartTime, CmdEndTime, CmdToday, CmdNow});
    case PopupEntry::Edit: return textual && (n == CmdUserText || (n >= 11 && n <= 22) || n == CmdComment);
    // Only a card's text items with a user text or His QTH command take a printing condition.
    case PopupEntry::Condition: return card && selected_->Kind == KindText && (n == CmdUserText || n == CmdHisQTH);
    case PopupEntry::ItemName: return SelectedIsColumn();
    case PopupEntry::ToBack: return selected_->Kind == KindImage;
    default: return false;
  }
}

bool LayoutDesigner::ToggleZen() {
  if (!PopupEnabled(PopupEntry::Zen)) return false;
  selected_->Zen = !selected_->Zen;
  // The full-width text is made from the half-width one only when it is empty, so a full-width
  // text already set is kept.
  if (selected_->FullText.empty()) selected_->FullText = ToFullWidth(selected_->HalfText);
  Refit(*selected_);
  return true;
}

bool LayoutDesigner::AskPrintLength() {
  if (!PopupEnabled(PopupEntry::PrintLength)) return false;
  const auto text = prompter_.input(SJ("印刷時の長さ"), SJ("印刷時の長さ"),
                                    std::to_string(selected_->MaxLength()));
  if (!text) return false;
  int length = 0;
  if (!Report([&] { length = ReadWhole(*text); })) return false;
  selected_->SetMaxLength(length);
  Refit(*selected_);
  return true;
}

bool LayoutDesigner::AskFormat() {
  if (!PopupEnabled(PopupEntry::Format)) return false;
  const auto text = prompter_.input(SJ("書式入力"), SJ("書式入力"), selected_->Mask());
  if (!text) return false;
  selected_->SetMask(*text, context_.now);
  Refit(*selected_);
  return true;
}

bool LayoutDesigner::AskEditText() {
  if (!PopupEnabled(PopupEntry::Edit)) return false;
  const auto text = prompter_.input(SJ("編集"), SJ("編集"), selected_->HalfText);
  if (!text) return false;
  selected_->HalfText = *text;
  // The byte length of the text, capped at 0xFFFF, becomes both the default and the maximum print
  // length.
  const int length = static_cast<int>(std::min<std::size_t>(text->size(), 0xFFFF));
  selected_->DefaultLength = length;
  selected_->SetMaxLength(length);
  Refit(*selected_);
  return true;
}

bool LayoutDesigner::AskItemName() {
  if (!PopupEnabled(PopupEntry::ItemName)) return false;
  const auto text = prompter_.input(SJ("項目名編集"), SJ("項目名編集"), selected_->Title);
  if (!text) return false;
  selected_->Title = *text;
  return true;
}

bool LayoutDesigner::AskPrintOffset() {
  if (kind_ != LayoutKind::Card) return false;
  // "%g" writes the offsets without trailing zeros: 10.5 and 3 are offered as "10.5,3".
  auto number = [](float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return std::string(buf);
  };
  const auto text =
      prompter_.input(SJ("印刷開始位置"), SJ("X(水平), Y(垂直) [mm]  例) 10.5,20.5"),
                      number(layout_.PrintOffsetX) + "," + number(layout_.PrintOffsetY));
  if (!text) return false;
  std::pair<float, float> offset;
  if (!Report([&] { offset = PrintOffsetOf(*text); })) return false;
  layout_.PrintOffsetX = offset.first;
  layout_.PrintOffsetY = offset.second;
  return true;
}

bool LayoutDesigner::SetCondition(int condition) {
  if (!PopupEnabled(PopupEntry::Condition) || condition < 0 || condition > 4) return false;
  // His QTH takes only conditions 0 and 1; other items take 0 to 4.
  if (selected_->Command() == CmdHisQTH && condition > 1) return false;
  selected_->Condition = condition;
  return true;
}

bool LayoutDesigner::SendToBack() {
  if (!PopupEnabled(PopupEntry::ToBack)) return false;
  auto it = std::find_if(layout_.Items.begin(), layout_.Items.end(),
                         [&](const auto& item) { return item.get() == selected_; });
  // Moves the selected item to the front and the ones before it back by one in the same order: in
  // [A, B, C] with C selected, the result is [C, A, B].
  std::rotate(layout_.Items.begin(), it, it + 1);
  return true;
}

void LayoutDesigner::RelayoutGrid() {
  // Nothing to lay out without columns.
  if (!layout_.Columns.empty()) layout_.Relayout(page_, prompter_);
}

void LayoutDesigner::MoveColumn(int from, int to) {
  auto& cols = layout_.Columns;
  const int n = static_cast<int>(cols.size());
  // Out-of-range indexes and a move onto itself change nothing.
  if (from < 0 || to < 0 || from >= n || to >= n || from == to) return;
  auto moved = std::move(cols[from]);
  cols.erase(cols.begin() + from);
  // The target index counts in the shortened list: moving 0 to 2 in [A, B, C] gives [B, C, A].
  cols.insert(cols.begin() + to, std::move(moved));
}

void LayoutDesigner::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= static_cast<int>(layout_.Columns.size())) return;
  // The width given less 5 units, never below 1.
  layout_.Columns[column]->Width = std::max(1, width - 5);
}

void LayoutDesigner::MoveGrid(DesignPoint topLeft) {
  const DesignPoint p = Snap(topLeft);
  layout_.Grid.Left = p.x;
  layout_.Grid.Top = p.y;
  // The grid's new place can change how many rows fit on the page, so it is laid out again.
  RelayoutGrid();
}

std::string LayoutDesigner::ItemLabel(const TPrnCommand& item) const {
  const std::string& label = DesignerLabel(item.Command());
  // Falls back to the catalogue's command name when the command has no designer label.
  return (label.empty() ? CommandCatalogue(item.Command()).CommandName : label) +
         ConditionSuffix(item.Condition);
}

std::string LayoutDesigner::DeleteLabel(const TPrnCommand& item) const {
  // A column is named by its command, a text item by the text it shows, and a shape or picture by
  // its hidden text ("図形" or "ﾋﾞｯﾄﾏｯﾌﾟ").
  if (item.Kind == KindColumn) return CommandCatalogue(item.Command()).CommandName;
  if (item.Kind == KindText) return item.DisplayedText();
  return item.HalfText;
}

std::string LayoutDesigner::PointerStatus(DesignPoint p) {
  // The pointer at (19, 0) shows as "X:Y(  5.0:  0.0)mm".
  return "X:Y(" + MmText(DesignUnitsToMm(p.x)) + ":" + MmText(DesignUnitsToMm(p.y)) + ")mm";
}

std::string LayoutDesigner::SelectionStatus() const {
  if (!selected_) return "";
  // A selected column stands for the whole grid.
  const DesignBox box = SelectedIsColumn() ? DesignGridBox(layout_) : BoxOf(*selected_);
  auto mm = [](int units) { return MmText(DesignUnitsToMm(units)); };
  // A line's signed size gives its end point, so both ends show in the order they were drawn.
  if (selected_->Kind == KindShape && selected_->Command() == CmdLine)
    return "X:Y(" + mm(box.left) + ":" + mm(box.top) + ") - X:Y(" + mm(box.left + box.width) +
           ":" + mm(box.top + box.height) + ")mm ";
  return "X:Y(" + mm(box.left) + ":" + mm(box.top) + SJ(") 幅:") + mm(box.width) + SJ(" 高:") +
         mm(box.height) + "mm ";
}

std::string LayoutDesigner::PitchStatus() const { return SJ("ｸﾞﾘｯﾄﾞ:") + MmText(layout_.GridPitch) + "mm"; }

void LayoutDesigner::Clear() {
  layout_.Clear();
  // The selection is dropped together with the layout's contents.
  selected_ = nullptr;
}

}  // namespace zurozi::printing
