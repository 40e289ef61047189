// The layout designer's work on a layout, without a window: the selection, creating text
// items, columns, shapes and images, moving and resizing at half-millimetre steps, typed
// positions, deletion with its question, the grid pitch, and the edits of the pop-up menu.
// The designer window (printing/ui) draws the layout and turns mouse and menu actions into
// these calls; every question goes through the Prompter.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "printing/DesignGeometry.h"
#include "printing/PageMetrics.h"
#include "printing/PrintLayout.h"

namespace zurozi::printing {

enum class LayoutKind { Card, Log };

// The entries of the pop-up menu on an item.
enum class PopupEntry {
  Position, Font, Zen, PrintLength, Format, Edit, Condition, StartOffset, ItemName, PageLines,
  ToBack, Delete,
};

class LayoutDesigner {
 public:
  LayoutDesigner(LayoutKind kind, Prompter& prompter);

  LayoutKind Kind() const { return kind_; }
  PrintLayout& Layout() { return layout_; }
  const PrintLayout& Layout() const { return layout_; }
  Prompter& prompter() { return prompter_; }

  // The own call sign, the time, the window's font and the font metrics new items take.
  DesignContext& Context() { return context_; }
  const DesignContext& Context() const { return context_; }
  // The printer's page.
  const PageMetrics& Page() const { return page_; }
  void SetPage(const PageMetrics& page) { page_ = page; }

  // The item selected (a free item or a column), or null.
  TPrnCommand* Selected() const { return selected_; }
  bool SelectedIsColumn() const { return selected_ && selected_->Kind == KindColumn; }
  void Select(TPrnCommand* item) { selected_ = item; }
  int ColumnIndex(const TPrnCommand* column) const;

  // The command menus: the commands offered, in menu order, for "ｺﾏﾝﾄﾞ1" (menu 0) and
  // "ｺﾏﾝﾄﾞ2" (menu 1), and whether this kind of layout takes a command.
  static const std::vector<int>& MenuCommands(int menu);
  // The header/footer entries of log layouts.
  static const std::vector<int>& HeaderCommands();
  bool CommandOffered(int n) const;

  // A command entry: a text item at (left, top) on a card layout (command 25 with condition
  // 1), a column at the right of the grid on a log layout. The new item is selected.
  TPrnCommand* AddCommand(int n, DesignPoint topLeft);
  // A header or footer item of a log layout at (left, top).
  TPrnCommand* AddHeaderItem(int n, DesignPoint topLeft);
  // A line (71) or rectangle (72) from start to end with the pen, hidden text "図形"; none
  // when the end is the start. The shape is selected.
  TPrnCommand* AddShape(int tool, DesignPoint start, DesignPoint end, const PrnPen& pen);
  // A picture of the given natural size in a new holder at (left, top), sent to the back
  // and selected.
  TPrnCommand* AddImage(std::shared_ptr<const TPrnPicture> picture, int naturalWidth,
                        int naturalHeight, DesignPoint topLeft);

  // The item's top-left to the point, snapped to half millimetres; its size stays.
  void MoveTo(TPrnCommand& item, DesignPoint topLeft);
  // A handle dragged to the point (snapped): the corner moves, the opposite one stays; an
  // image keeps its picture's aspect unless freeAspect.
  void DragCorner(TPrnCommand& item, int corner, DesignPoint p, bool freeAspect);
  // The shape under the point on the bare surface, the last in list order, or null.
  TPrnCommand* ShapeAt(DesignPoint p) const;

  // "座標指定(mm)": asks for the position of the selected item and moves it there. False
  // when nothing changed (cancelled, or a text that is not a number, which is reported).
  bool AskPosition();
  const std::string& LastPositionText() const { return lastPosition_; }

  // "削除": asks "<label> を削除しますか？" and removes the selected item.
  bool DeleteSelected();

  // Grid pitch from the menu (1, 2, 5, 10 mm), or typed for "任意".
  void SetGridPitch(float mm) { layout_.GridPitch = mm < 1 ? 1 : mm; }
  bool AskGridPitch();

  // The pop-up menu: its title line, and whether an entry is enabled for the selection.
  std::string PopupTitle() const;
  bool PopupEnabled(PopupEntry entry) const;
  // The entries' edits on the selected item; false when nothing changed.
  bool ToggleZen();
  bool AskPrintLength();
  bool AskFormat();
  bool AskEditText();
  bool AskItemName();
  bool AskPrintOffset();
  bool SetCondition(int condition);
  bool SendToBack();

  // The grid after a change of its columns: reduced when fewer rows fit (the operator is
  // told); every column's width from its item.
  void RelayoutGrid();
  // The columns reordered by dragging a heading, and a column widened.
  void MoveColumn(int from, int to);
  void SetColumnWidth(int column, int width);
  void MoveGrid(DesignPoint topLeft);
  // The lines per page chosen in the page lines dialog, within 1 to FittingRows − 1.
  bool SetLinesPerPage(int lines) { return layout_.SetLinesPerPage(lines, page_); }

  // What the item is called: the designer label of its command with its condition suffix
  // (a header or column's hint), and the label the delete question names.
  std::string ItemLabel(const TPrnCommand& item) const;
  std::string DeleteLabel(const TPrnCommand& item) const;

  // The status fields: the mouse position, the selected item ("X:Y(..) - X:Y(..)mm " for a
  // line, "X:Y(..) 幅:.. 高:..mm " for anything else, the whole grid for a column, empty
  // without a selection), and the grid pitch.
  static std::string PointerStatus(DesignPoint p);
  std::string SelectionStatus() const;
  std::string PitchStatus() const;

  // Back to a new layout.
  void Clear();

 private:
  TPrnCommand* Adopt(std::unique_ptr<TPrnCommand> item, DesignPoint topLeft);
  void Refit(TPrnCommand& item);
  bool Report(const std::function<void()>& work);

  LayoutKind kind_;
  Prompter& prompter_;
  PrintLayout layout_;
  DesignContext context_;
  PageMetrics page_;
  TPrnCommand* selected_ = nullptr;
  std::string lastPosition_;
};

}  // namespace zurozi::printing
