/*
 * Holds the place entries as TJccPair values (sort key plus shared entry) in a Qt list model, and
 * shows them in a list view that draws each as one fixed-pitch line. A row's text is built by
 * PlaceListLine only when the row is asked for. Changes go through Insert, Remove, Move and
 * EntryChanged, which wrap each edit in the model's begin and end notifications so the view stays
 * in step. The view takes its minimum size from font metrics, retaken on each font change, and
 * reports column positions the form uses to align its header.
 */
#include "places/ui/PlaceListBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "places/PlaceListLine.h"
#include "places/PlaceSortKey.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

// The same indent is used when painting and in TextLeft, so header labels over the list line up
// with the drawn text; changing it in only one place misaligns them.
constexpr int kTextIndent = 2;

// Clears the line's rectangle (the highlight when selected) and draws the entry's line 2
// pixels right of its left edge, at its top.
class PlaceLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // The whole rectangle is filled first, so the row's previous contents never show through the
    // new line.
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    painter->setFont(option.font);
    const QRect text = option.rect.adjusted(kTextIndent, 0, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    // Only the row holding the focus gets the style's focus frame, painted over the line's
    // background colour.
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.rect = option.rect;
      focus.state = option.state;
      focus.backgroundColor = palette.color(selected ? QPalette::Highlight : QPalette::Base);
      option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                            option.widget);
    }
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const QFontMetrics metrics(option.font);
    // A fixed hint of 70 zero widths by one font line; with uniform item sizes the view can use it
    // for every row without measuring text.
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 70, metrics.height()};
  }
};

}  // namespace

void PlaceListModel::SetPairs(std::vector<TJccPair> pairs) {
  // A reset replaces the whole vector; Qt drops the view's current index and selection with it.
  beginResetModel();
  pairs_ = std::move(pairs);
  endResetModel();
}

TJccItem* PlaceListModel::Entry(int row) const {
  if (row < 0 || row >= static_cast<int>(pairs_.size())) return nullptr;
  // Out-of-range rows, including -1 for "nothing selected", give null, which callers test for.
  return pairs_[static_cast<std::size_t>(row)].Item.get();
}

void PlaceListModel::Insert(int row, TJccPair pair) {
  // row may equal the size to append; anything outside 0 to size is out of range for the vector
  // insert.
  beginInsertRows({}, row, row);
  pairs_.insert(pairs_.begin() + row, std::move(pair));
  endInsertRows();
}

void PlaceListModel::Remove(int row) {
  beginRemoveRows({}, row, row);
  pairs_.erase(pairs_.begin() + row);
  endRemoveRows();
}

void PlaceListModel::Move(int from, int to) {
  if (from == to) return;
  // Qt counts the destination before the move: one further down when moving down.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  // Example: moving 1 to 3 tells Qt destination 4; erasing index 1 and inserting at 3 leaves the
  // entry at index 3.
  TJccPair pair = std::move(pairs_[static_cast<std::size_t>(from)]);
  pairs_.erase(pairs_.begin() + from);
  pairs_.insert(pairs_.begin() + to, std::move(pair));
  endMoveRows();
}

void PlaceListModel::EntryChanged(int row) {
  TJccPair& pair = pairs_[static_cast<std::size_t>(row)];
  // The sort key is recomputed from the entry's current number, so a renumbered entry sorts by its
  // new number.
  pair.SortKey = PlaceSortKey(pair.Item->Number);
  emit dataChanged(index(row), index(row));
}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent never has child rows.
  return parent.isValid() ? 0 : static_cast<int>(pairs_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
  const TJccItem* entry = Entry(index.row());
  // Only the display role answers; every other role gets an empty variant.
  if (!entry || role != Qt::DisplayRole) return {};
  return FromSj(PlaceListLine(*entry));
}

PlaceListBox::PlaceListBox(QWidget* parent) : QListView(parent), model_(new PlaceListModel(this)) {
  setObjectName(QStringLiteral("ListBox1"));
  // If this family is absent, the typewriter hint and fixed pitch let Qt choose another monospaced
  // face.
  QFont fixed(QStringLiteral("IPAGothic"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  setFont(fixed);
  setModel(model_);
  setItemDelegate(new PlaceLineDelegate(this));
  setUniformItemSizes(true);  // one line height for all: no line is measured
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TakeFontMetrics();
}

qreal PlaceListBox::CharWidth() const {
  return QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
}

int PlaceListBox::ColumnX(int column) const {
  // Measuring a string of n blanks sums fractional advances, so column positions don't drift as
  // per-character rounding would.
  return qRound(QFontMetricsF(font()).horizontalAdvance(QString(column, QLatin1Char(' '))));
}

int PlaceListBox::TextLeft() const { return frameWidth() + kTextIndent; }

void PlaceListBox::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  // A new font changes the width and height of a line, so the minimum size is retaken.
  if (event->type() == QEvent::FontChange) TakeFontMetrics();
}

void PlaceListBox::TakeFontMetrics() {
  // The whole line (7 + 31 + 30 characters) fits without a horizontal scroll bar; twenty
  // lines show at once.
  setMinimumSize(2 * frameWidth() + kTextIndent + ColumnX(69) +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                 2 * frameWidth() + fontMetrics().height() * 20);
}

}  // namespace zurozi::ui
