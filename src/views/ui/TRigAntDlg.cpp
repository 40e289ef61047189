#include "views/ui/TRigAntDlg.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "entry/PickLists.h"
#include "platform/QtText.h"
#include "settings/TSettings.h"
#include "views/RigAntTable.h"
#include "widgets/DrawGrid.h"
#include "widgets/DrawGridModel.h"

namespace zurozi::ui {

namespace {

// The table's cells read and write the settings' lists directly.
class RigAntModel : public DrawGridModel {
 public:
  explicit RigAntModel(TSettings& settings) : settings_(settings) {}

  int GridRowCount() const override { return kRigAntRows; }
  int GridColumnCount() const override { return kRigAntColumns; }
  QString CellText(int row, int column) const override {
    return FromSj(RigAntCellText(settings_, row, column));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return DrawGridModel::flags(index) | Qt::ItemIsEditable;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::EditRole && index.isValid()) return CellText(index.row() + 1, index.column() + 1);
    return DrawGridModel::data(index, role);
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    SetRigAntItem(settings_, index.row() + 1, index.column() + 1, ToSj(value.toString()));
    emit dataChanged(index, index);
    return true;
  }

 private:
  TSettings& settings_;
};

}  // namespace

// The grid of the table: Enter or typing edits the current cell in place, and a double click
// on a cell or Shift+Down asks for the list editor instead of opening anything. A double click on the
// titles or the band column does nothing.
class RigAntGrid : public DrawGrid {
 public:
  RigAntGrid(std::function<void()> pick, QWidget* parent) : DrawGrid(parent), pick_(std::move(pick)) {
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  }

  // Stores what the in-place editor holds and closes it.
  void FinishEditing() {
    if (QWidget* editor = indexWidget(currentIndex())) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      // The Enter that closes the in-place editor comes on here from the editor: it is done.
      if (state() != EditingState) edit(currentIndex());
      event->accept();
      return;
    }
    // Shift+Down picks from the list, also while the cell is edited in place: the editor
    // leaves the key to the grid.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::ShiftModifier) {
      pick_();
      event->accept();
      return;
    }
    DrawGrid::keyPressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) pick_();
    event->accept();
  }

 private:
  std::function<void()> pick_;
};

TRigAntDlg::TRigAntDlg(TSettings& settings, EntryDialogs& dialogs, QWidget* parent)
    : QWidget(parent), settings_(settings), dialogs_(dialogs),
      model_(std::make_unique<RigAntModel>(settings)),
      grid_(new RigAntGrid([this] { PickForCurrentCell(); }, this)) {
  setWindowTitle(QString::fromUtf8("無線機・アンテナ（編集: Enter）"));
  setProperty("helpContext", kHelpContext);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->SetTextOffset(QPoint(2, 2));
  grid_->SetGridModel(model_.get());
  const QString hint = QString::fromUtf8("編集はEnterキーを押してください。");
  grid_->setToolTip(hint);
  grid_->setStatusTip(hint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  setFocusProxy(grid_);
  TakeFont(font());
}

TRigAntDlg::~TRigAntDlg() = default;

DrawGrid& TRigAntDlg::Grid() const { return *grid_; }

void TRigAntDlg::TakeFont(const QFont& font) {
  grid_->setFont(font);
  const QFontMetrics metrics(font);
  grid_->SetRowHeight(metrics.height() + 4);
  grid_->SetColumnWidth(0, metrics.horizontalAdvance(QString(6, u'W')) + 4);
  for (int column = 1; column < kRigAntColumns; ++column)
    grid_->SetColumnWidth(column, metrics.horizontalAdvance(QString(40, u'W')) + 4);
  grid_->SetRow(1);
  if (QWidget* frame = parentWidget()) frame->resize(FrameSize());
}

QSize TRigAntDlg::FrameSize() const {
  return {grid_->ColumnWidth(0) + 2 * grid_->ColumnWidth(1) + 8, 18 * grid_->RowHeight() + 30};
}

QMdiSubWindow* TRigAntDlg::AddTo(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(FrameSize());
  // The area places a new window beside the others; a wide table is moved back inside it.
  const QSize room = area->viewport()->size();
  QPoint at = sub->pos();
  at.setX(std::max(0, std::min(at.x(), room.width() - sub->width())));
  at.setY(std::max(0, std::min(at.y(), room.height() - sub->height())));
  sub->move(at);
  return sub;
}

void TRigAntDlg::PickForCurrentCell() {
  const int row = grid_->Row(), column = grid_->Col();
  if (!IsRigAntItemCell(row, column)) return;
  grid_->FinishEditing();
  const std::optional<std::string> picked =
      PickFromStrList(dialogs_, RigAntHistory(settings_, column), RigAntPickCaption(row, column),
                      kRigAntItemLength, false);
  if (!picked) return;
  SetRigAntItem(settings_, row, column, *picked);
  model_->Repaint();
}

bool TRigAntDlg::event(QEvent* event) {
  switch (static_cast<int>(event->type())) {
    case 1024: TakeFont(window()->font()); return true;
    // The options dialog may have put its copy of the lists back.
    case 1027: model_->Repaint(); return true;
    default: return QWidget::event(event);
  }
}

}  // namespace zurozi::ui
