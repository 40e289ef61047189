/*
 * Draws and edits the designer's page. A paint fills the grey margin, the white printable area,
 * the grid lines and the backgrounds of text items and the log grid, then the composed display
 * list at 96 per inch, then the handles and any rubber band. The composed page is cached in page_
 * and rebuilt lazily by Page(). LayoutChanged, Select and every drag move clear that cache. A
 * press picks a Drag mode and records grab_ and dirty_. Each move asks the designer to change the
 * layout, then repaints the old and new footprints. A release finishes the drag by adding the
 * shape, reordering the columns or redrawing the whole surface.
 */
#include "printing/ui/designer/DesignSurface.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "printing/CommandCatalogue.h"
#include "printing/DesignPage.h"
#include "printing/ui/paint/QtPrintStyle.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

using namespace printing;

namespace {

DesignPoint D(QPoint p) { return {p.x(), p.y()}; }
QPoint Q(DesignPoint p) { return {p.x, p.y}; }
// The rectangle is one pixel wider and taller than the box's width and height, so both edges are
// included: left 10 with width 20 covers x 10 to 30.
QRect R(const DesignBox& b) {
  const DesignBox n = Normalized(b);
  return QRect(n.left, n.top, n.width + 1, n.height + 1);
}
QString U(const std::string& cp932) { return QString::fromStdU16String(text::Cp932ToUtf16(cp932)); }

constexpr QRgb kMarginGrey = 0x808080;
constexpr QRgb kGridColor = 0xC0C0C0;
constexpr QRgb kButtonFace = 0xF0F0F0;
// How near a column's right border a press in the heading row widens the column.
constexpr int kBorderGrip = 3;

}  // namespace

DesignSurface::DesignSurface(LayoutDesigner& designer, QWidget* parent)
    : QWidget(parent), designer_(designer) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  PageChanged();
}

void DesignSurface::PageChanged() {
  const PageMetrics& page = designer_.Page();
  // At least 1 by 1, so a page whose metrics are zero still gives a widget size.
  setFixedSize(std::max(1, page.pageWidth), std::max(1, page.pageHeight));
  LayoutChanged();
}

void DesignSurface::LayoutChanged() {
  page_.reset();
  update();
}

void DesignSurface::SetGridLines(GridLines lines) {
  lines_ = lines;
  update();
}

void DesignSurface::SetGreyBackground(bool grey) {
  grey_ = grey;
  update();
}

void DesignSurface::SetTool(int tool) {
  tool_ = tool;
  Select(nullptr);
  setCursor(tool ? Qt::CrossCursor : Qt::ArrowCursor);
}

const DisplayList& DesignSurface::Page() {
  if (!page_) {
    DesignPageLook look;
    const TPrnCommand* selected = designer_.Selected();
    if (selected && selected->Kind == KindText) {
      look.highlighted = selected;
      const QColor c = palette().color(QPalette::HighlightedText);
      // The highlight colour is packed with blue in bits 16 to 23, green in bits 8 to 15 and red
      // in the low byte: pure red (255, 0, 0) becomes 0x0000FF.
      look.highlightTextColor = (std::uint32_t(c.blue()) << 16) | (c.green() << 8) | c.red();
    }
    page_ = ComposeDesignPage(designer_.Layout(), look);
  }
  return *page_;
}

QRect DesignSurface::GridRect() const {
  const DesignBox box = DesignGridBox(designer_.Layout());
  // A grid of zero width gives an empty rectangle, so ColumnAt finds no column.
  return box.width > 0 ? QRect(box.left, box.top, box.width, box.height) : QRect();
}

QRect DesignSurface::ItemRect(const TPrnCommand& item) const {
  if (item.Kind == KindColumn) {
    const int c = designer_.ColumnIndex(&item);
    // A column the designer does not know has no rectangle, so it can be neither hit nor
    // highlighted.
    if (c < 0) return {};
    const DesignBox box = HeadingBox(designer_.Layout(), static_cast<std::size_t>(c));
    return QRect(box.left, box.top, box.width + 1, box.height + 1);
  }
  return R(BoxOf(item));
}

int DesignSurface::ColumnAt(QPoint p) const {
  const QRect grid = GridRect();
  if (!grid.contains(p)) return -1;
  const PrintLayout& layout = designer_.Layout();
  int left = layout.Grid.Left;
  // Each column spans its width plus one border pixel. With Grid.Left 100 and widths 50 and 30,
  // column 0 reaches x 151 and column 1 reaches x 182. A point further right but still inside the
  // grid counts as the last column. With no columns the result is −1.
  for (std::size_t c = 0; c < layout.Columns.size(); ++c) {
    const int right = left + layout.ColumnWidth(c) + 1;
    if (p.x() <= right) return static_cast<int>(c);
    left = right;
  }
  return static_cast<int>(layout.Columns.size()) - 1;
}

TPrnCommand* DesignSurface::ItemAt(QPoint p) const {
  const auto& items = designer_.Layout().Items;
  // Searched from the back so the item drawn last, which is on top, wins. Only text and images are
  // hit here; shapes come from ShapeAt and columns from ColumnAt.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    TPrnCommand& item = **it;
    if ((item.Kind == KindText || item.Kind == KindImage) && ItemRect(item).contains(p)) return &item;
  }
  return nullptr;
}

QRect DesignSurface::Footprint(const TPrnCommand* item) const {
  if (!item) return {};
  // A selected column highlights its whole grid, so the whole grid plus a two-pixel border has to
  // be repainted.
  if (item->Kind == KindColumn) return GridRect().adjusted(-2, -2, 2, 2);
  const int pen = item->Kind == KindShape ? std::max(1, item->Pen.Width) : 1;
  // The rectangle grows by half a handle plus the pen width plus 2, so that handles at the corners
  // and thick outlines are repainted too.
  const int grow = kHandleSize / 2 + pen + 2;
  return ItemRect(*item).adjusted(-grow, -grow, grow, grow);
}

void DesignSurface::Select(TPrnCommand* item) {
  if (designer_.Selected() == item) return;
  // The selected text item is drawn in other colours: the page is composed again.
  page_.reset();
  update(Footprint(designer_.Selected()));
  designer_.Select(item);
  update(Footprint(item));
  emit SelectionChanged();
}

void DesignSurface::PaintGrid(QPainter& painter, const QRect& area) const {
  if (lines_ == GridLines::None) return;
  // The pitch is converted from millimetres to pixels at 96 per inch, with a minimum of 1 mm. At 5
  // mm the pitch is about 18.9 px, giving lines at 19, 38, 57 and so on.
  const double pitch = std::max(1.0f, designer_.Layout().GridPitch) * 96.0 / 25.4;
  QPen pen(QColor(kGridColor), 0, lines_ == GridLines::Dotted ? Qt::DotLine : Qt::SolidLine);
  painter.setPen(pen);
  // Drawing starts at the first multiple of the pitch inside the exposed area but never at k = 0,
  // so no grid line lies on the page's top or left edge.
  const int firstX = static_cast<int>(std::ceil(area.left() / pitch));
  for (int k = std::max(1, firstX);; ++k) {
    const int x = static_cast<int>(std::lround(k * pitch));
    if (x > area.right()) break;
    painter.drawLine(x, area.top(), x, area.bottom());
  }
  const int firstY = static_cast<int>(std::ceil(area.top() / pitch));
  for (int k = std::max(1, firstY);; ++k) {
    const int y = static_cast<int>(std::lround(k * pitch));
    if (y > area.bottom()) break;
    painter.drawLine(area.left(), y, area.right(), y);
  }
}

void DesignSurface::PaintHandles(QPainter& painter, const TPrnCommand& item) const {
  const DesignBox box = BoxOf(item);
  const QColor lit = palette().color(QPalette::Highlight);
  for (int corner = 0; corner < 4; ++corner) {
    // Only the corners that HasHandle accepts get a square.
    if (!HasHandle(item, corner)) continue;
    const QPoint c = Q(CornerOf(box, corner));
    painter.fillRect(QRect(c.x() - kHandleSize / 2, c.y() - kHandleSize / 2, kHandleSize, kHandleSize), lit);
  }
}

void DesignSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const PageMetrics& page = designer_.Page();
  painter.fillRect(area, QColor(kMarginGrey));
  const QRect printable(page.offsetX, page.offsetY, page.printableWidth, page.printableHeight);
  painter.fillRect(printable.intersected(area), Qt::white);
  PaintGrid(painter, area);

  const TPrnCommand* selected = designer_.Selected();
  const QColor background = grey_ ? QColor(kButtonFace) : QColor(Qt::white);
  // Text backgrounds are filled before the display list is drawn, so the text lands on top; the
  // selected text item gets the highlight colour.
  for (const auto& item : designer_.Layout().Items) {
    if (item->Kind != KindText) continue;
    const QRect r = ItemRect(*item);
    if (!r.intersects(area)) continue;
    painter.fillRect(r, item.get() == selected ? palette().color(QPalette::Highlight) : background);
  }
  const QRect grid = GridRect();
  if (grid.intersects(area)) painter.fillRect(grid, background);
  // The selected column's heading cell is shown in a lightened highlight over the grid background.
  if (selected && selected->Kind == KindColumn)
    painter.fillRect(ItemRect(*selected), palette().color(QPalette::Highlight).lighter(170));

  const DisplayList& doc = Page();
  // Clipping limits the paint of the whole page to the exposed area, which keeps drag repaints
  // cheap.
  painter.setClipRect(area);
  // Draws the first page of the composed list at 96 per inch, one pixel per design unit.
  painter_.PaintPage(painter, doc.Pages().front(), 96);
  painter.setRenderHint(QPainter::Antialiasing, false);

  if (selected && (selected->Kind == KindImage || selected->Kind == KindShape))
    PaintHandles(painter, *selected);
  if (drag_ == Drag::Rubber) {
    // For the rubber band, a pen wider than 1 is drawn solid.
    painter.setPen(ToQPen(CurrentPen.Width > 1 ? PrnPen{CurrentPen.Color, CurrentPen.Width, PenSolid}
                                               : CurrentPen));
    if (tool_ == CmdLine) painter.drawLine(rubberStart_, rubberEnd_);
    else painter.drawRect(QRect(rubberStart_, rubberEnd_).normalized());
  }
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  setFocus();
  // A right click selects what is under the pointer, trying a text item or image first, then a
  // column, then a shape. If nothing is found the selection stays as it was. The popup menu is
  // requested in every case.
  if (event->button() == Qt::RightButton) {
    if (TPrnCommand* item = ItemAt(p)) Select(item);
    else if (const int c = ColumnAt(p); c >= 0) Select(designer_.Layout().Columns[c].get());
    else if (TPrnCommand* shape = designer_.ShapeAt(D(p))) Select(shape);
    emit PopupRequested(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // With a tool active, the press always starts a rubber band from the snapped point, whatever
  // lies under it.
  if (tool_) {
    drag_ = Drag::Rubber;
    rubberStart_ = rubberEnd_ = Q(Snap(D(p)));
    dirty_ = QRect(rubberStart_, rubberEnd_).normalized();
    return;
  }
  TPrnCommand* selected = designer_.Selected();
  // A handle of the item already selected takes priority over any item under the pointer.
  if (selected && (corner_ = HandleAt(*selected, D(p))) >= 0) {
    drag_ = Drag::Handle;
    dirty_ = Footprint(selected);
    setCursor(Qt::CrossCursor);
    return;
  }
  if (TPrnCommand* item = ItemAt(p)) {
    Select(item);
    drag_ = Drag::Item;
    // The offset keeps the item from jumping so that its corner sits under the pointer.
    grab_ = p - QPoint(item->Left, item->Top);
    dirty_ = Footprint(item);
    return;
  }
  if (const int c = ColumnAt(p); c >= 0) {
    PrintLayout& layout = designer_.Layout();
    Select(layout.Columns[c].get());
    dirty_ = Footprint(designer_.Selected());
    column_ = c;
    const QRect heading = ItemRect(*layout.Columns[c]);
    // With Ctrl held, the whole grid is dragged. A press within 3 pixels of the heading's right
    // border widens the column: with the border at 200, a press at x 198 does. Elsewhere in the
    // heading the press starts a reorder. Below the heading row it only selects the column, and
    // drag_ stays None.
    if (event->modifiers() & Qt::ControlModifier) {
      drag_ = Drag::Grid;
      grab_ = p - QPoint(layout.Grid.Left, layout.Grid.Top);
    } else if (p.y() <= heading.bottom() && std::abs(p.x() - heading.right()) <= kBorderGrip) {
      drag_ = Drag::ColumnWidth;
    } else if (p.y() <= heading.bottom()) {
      drag_ = Drag::Heading;
    }
    return;
  }
  // The bare surface: the last shape near the point, if any.
  TPrnCommand* shape = designer_.ShapeAt(D(p));
  Select(shape);
  if (shape) {
    drag_ = Drag::Item;
    grab_ = p - QPoint(shape->Left, shape->Top);
    dirty_ = Footprint(shape);
  }
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Emitted on every move, whether or not a drag is under way.
  emit MouseMoved(p);
  TPrnCommand* selected = designer_.Selected();
  switch (drag_) {
    case Drag::None:
      UpdateCursor(p, event->modifiers());
      return;
    case Drag::Rubber: {
      rubberEnd_ = Q(Snap(D(p)));
      const QRect now = QRect(rubberStart_, rubberEnd_).normalized();
      // The layout is left alone while the band is dragged. The previous and current rectangles,
      // grown by the pen width plus 2, are repainted so the old outline is erased.
      const int grow = std::max(1, CurrentPen.Width) + 2;
      update(dirty_.united(now).adjusted(-grow, -grow, grow, grow));
      dirty_ = now;
      return;
    }
    case Drag::Item:
      if (!selected) return;
      designer_.MoveTo(*selected, D(p - grab_));
      break;
    case Drag::Handle:
      if (!selected) return;
      designer_.DragCorner(*selected, corner_, D(p), event->modifiers() & Qt::ShiftModifier);
      break;
    case Drag::Grid:
      designer_.MoveGrid(D(p - grab_));
      break;
    case Drag::ColumnWidth: {
      const QRect heading = ItemRect(*designer_.Layout().Columns[column_]);
      // The new width is the pointer's x minus the heading's left edge minus 1, at least 6: a
      // heading at 100 with the pointer at 160 gives 59.
      designer_.SetColumnWidth(column_, std::max(6, p.x() - heading.left() - 1));
      break;
    }
    case Drag::Heading:
      return;  // the columns are reordered where the heading is let go
  }
  // Every layout change during a drag recomposes the page and repaints the union of the old and
  // new footprints.
  page_.reset();
  const QRect now = Footprint(selected);
  update(dirty_.united(now));
  dirty_ = now;
  emit ItemChanged();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The mode is read and reset first, so every path below leaves the surface idle.
  const Drag ended = drag_;
  drag_ = Drag::None;
  if (ended == Drag::Rubber) {
    const PrnPen pen = CurrentPen;
    const int tool = tool_;
    // A tool draws a single shape. The tool is cleared and ToolFinished tells the tool buttons to
    // pop up.
    tool_ = 0;
    setCursor(Qt::ArrowCursor);
    // The end point is snapped again from the release position, which can differ from the last
    // move.
    designer_.AddShape(tool, D(rubberStart_), D(Q(Snap(D(p)))), pen);
    LayoutChanged();
    emit SelectionChanged();
    emit ToolFinished();
    return;
  }
  if (ended == Drag::Heading) {
    // The target column is looked up on the grid's top row, so only the release's x counts. A
    // release beyond the grid's sides gives −1 and no reorder.
    const int to = ColumnAt(QPoint(p.x(), GridRect().top() + 1));
    if (to >= 0 && to != column_) {
      designer_.MoveColumn(column_, to);
      LayoutChanged();
    }
  }
  // For these drags the whole surface is redrawn once the drag ends.
  if (ended == Drag::Handle || ended == Drag::ColumnWidth || ended == Drag::Grid) LayoutChanged();
  if (ended != Drag::None) emit ItemChanged();
  UpdateCursor(p, event->modifiers());
}

void DesignSurface::UpdateCursor(QPoint p, Qt::KeyboardModifiers) {
  if (tool_) return;
  const TPrnCommand* selected = designer_.Selected();
  // Only the handles of a selected shape change the cursor. A line gets the cross; for other
  // shapes corners 0 and 3 get one diagonal arrow and the others get the opposite one.
  const int corner = selected && selected->Kind == KindShape ? HandleAt(*selected, D(p)) : -1;
  if (corner < 0) setCursor(Qt::ArrowCursor);
  else if (selected->Command() == CmdLine) setCursor(Qt::CrossCursor);
  else setCursor(corner == 0 || corner == 3 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
}

QString DesignSurface::HintAt(QPoint p) const {
  auto fontPart = [](const TPrnCommand& item) {
    return U(" [" + item.Font.Name + "  " + std::to_string(item.Font.Size) + "]");
  };
  // An item's hint is its label and font. A column's hint is the lines per page, its label and its
  // font.
  if (const TPrnCommand* item = ItemAt(p)) return U(designer_.ItemLabel(*item)) + fontPart(*item);
  if (const int c = ColumnAt(p); c >= 0) {
    const TPrnCommand& column = *designer_.Layout().Columns[c];
    return U(SJ("印刷行数 ") + std::to_string(designer_.Layout().LinesPerPage()) + ", " +
             designer_.ItemLabel(column)) +
           fontPart(column);
  }
  return {};
}

bool DesignSurface::event(QEvent* event) {
  // Tooltip events are answered from HintAt and consumed. An empty hint hides any tooltip already
  // shown.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = HintAt(help->pos());
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), hint, this);
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zurozi::ui
