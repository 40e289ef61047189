/*
 * Shows a log's past QSOs for the entry form. PastQsoModel maps grid rows to log positions: row 0
 * is the titles and row r is the QSO at positions_[r-1]. The page stacks the grid, a read-only
 * memo and a view-only card area in a vertical splitter. ShowPast and Forget change the list, and
 * a cell selection calls ShowMemoOfRow, which loads the memo and cards only when the chosen QSO
 * differs from shown_. Pane sizes wait in wanted_ until the first show and are then applied to the
 * splitter and the card area.
 */
#include "entry/ui/PastQsoPage.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/ui/CardImageArea.h"
#include "entry/ui/MemoText.h"
#include "logstore/TLog.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/LogColumns.h"
#include "views/ui/LogGridLayout.h"
#include "widgets/DrawGrid.h"
#include "widgets/DrawGridModel.h"

namespace zurozi::ui {

// The past QSOs as log-grid rows: the title row, then one row per QSO, at least one row
// under the titles. Rows without a QSO stay empty.
class PastQsoModel : public DrawGridModel {
 public:
  PastQsoModel(const TLog& log, const ColumnOrder& order) : log_(log), order_(order) {}

  void SetPositions(std::vector<std::size_t> positions) { positions_ = std::move(positions); }
  const TLogItem* RecordAt(int row) const {
    // Row 0 is the title row and rows past the list are padding, so both give null; row 3 with
    // five positions reads positions_[2].
    if (row < 1 || static_cast<std::size_t>(row) > positions_.size()) return nullptr;
    return log_.Get(positions_[static_cast<std::size_t>(row) - 1]);
  }

  // The count is one row per QSO plus the title row, and never less than two, so an empty list
  // still shows one empty row under the titles: 0 QSOs give 2 rows and 4 QSOs give 5.
  int GridRowCount() const override { return std::max<int>(int(positions_.size()) + 1, 2); }
  int GridColumnCount() const override { return ColumnOrder::kCount; }
  QString CellText(int row, int column) const override {
    const TLogItem* record = RecordAt(row);
    // Padding rows stay blank, while row 0 reaches LogCellText with a null record.
    if (row > 0 && !record) return {};
    // LogCellText gives CP932 bytes, which are turned into UTF-16 for the grid.
    return QString::fromStdU16String(text::Cp932ToUtf16(
        LogCellText(column, static_cast<std::size_t>(row), positions_.size(), record, order_)));
  }

 private:
  const TLog& log_;
  const ColumnOrder& order_;
  std::vector<std::size_t> positions_;
};

namespace {

QGroupBox* Titled(const char* titleUtf8, QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(QString::fromUtf8(titleUtf8), parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(content);
  return box;
}

}  // namespace

PastQsoPage::PastQsoPage(const TLog& log, ColumnOrder& order, StatusPanel& status,
                         const CardAreaServices& cardServices, QWidget* parent)
    : QWidget(parent), log_(log), order_(order), status_(status),
      model_(std::make_unique<PastQsoModel>(log, order)) {
  panes_ = new QSplitter(Qt::Vertical, this);
  panes_->setChildrenCollapsible(false);
  grid_ = new DrawGrid(panes_);
  grid_->setObjectName(QStringLiteral("PastQsoGrid"));
  grid_->SetGridModel(model_.get());
  grid_->SetColumnsMovable(true);
  memo_ = new QPlainTextEdit;
  memo_->setReadOnly(true);
  memo_->setObjectName(QStringLiteral("PastMemo"));
  panes_->addWidget(grid_);
  panes_->addWidget(Titled("メモ", memo_, panes_));
  cards_ = new CardImageArea(CardImageArea::Use::View, cardServices);
  panes_->addWidget(Titled("画像メモ", cards_, panes_));
  // Only the card pane (index 2) takes extra height when the splitter grows; the grid and memo
  // keep theirs.
  for (int i = 0; i < 3; ++i) panes_->setStretchFactor(i, i == 2 ? 1 : 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(panes_);

  SetUpLogGrid(*grid_, *model_, order_);
  connect(grid_, &DrawGrid::CellSelected, this, [this](int row, int) { ShowMemoOfRow(row); });
  connect(grid_, &DrawGrid::ColumnMoved, this, [this](int from, int to) {
    // The shared order changes first, so the repaint and every listener of ColumnOrderChanged see
    // the new order.
    order_.Move(from, to);
    Repaint();
    emit ColumnOrderChanged();
  });
}

PastQsoPage::~PastQsoPage() {
  // The model goes before the grid that shows it: no selection may come back from it.
  disconnect(grid_, nullptr, this, nullptr);
}

void PastQsoPage::ShowPast(const std::vector<std::size_t>& positions) {
  if (positions == positions_) return;
  positions_ = positions;
  model_->SetPositions(positions);
  // Resetting shown_ makes ShowMemoOfRow reload the memo even when the same log position is
  // selected in the new list.
  shown_ = -1;
  // The grid is set up afresh with the new rows before its current row is read for the memo.
  SetUpLogGrid(*grid_, *model_, order_);
  ShowMemoOfRow(grid_->Row());
}

void PastQsoPage::Forget() {
  positions_.clear();
  model_->SetPositions({});
  shown_ = -1;
  memo_->clear();
  cards_->ShowCards(nullptr);
}

void PastQsoPage::Repaint() {
  LayOutLogColumns(*grid_, order_);
  model_->Repaint();
}

// A QSO not yet shown brings its memo and cards, announced in the status bar while they
// come; the title row and the empty rows empty both.
void PastQsoPage::ShowMemoOfRow(int row) {
  const TLogItem* record = model_->RecordAt(row);
  if (!record || record->IsDeleted()) {
    shown_ = -1;
    memo_->clear();
    cards_->ShowCards(nullptr);
    return;
  }
  // A non-null record means 1 <= row <= positions_.size(), so row - 1 indexes positions_.
  const auto position = static_cast<std::ptrdiff_t>(positions_[static_cast<std::size_t>(row) - 1]);
  if (position == shown_) return;
  shown_ = position;
  // The status text is saved and restored around the load, so the message lasts only while the
  // memo and cards come.
  status_.save();
  status_.set(SJ("メモ転送中..."));
  memo_->setPlainText(MemoToScreen(record->Memo));
  cards_->ShowCards(&record->QslCards);
  status_.restore();
}

PastQsoPage::Sizes PastQsoPage::PaneSizes() const {
  // Before the first show the splitter has no real sizes, so the wanted sizes are given back
  // unchanged.
  if (!shownOnce_) return wanted_;
  const QList<int> s = panes_->sizes();
  // The card list width and image height come from the card area itself.
  return {s.value(0), s.value(1), cards_->ListWidth(), cards_->ImageHeight()};
}

void PastQsoPage::SetPaneSizes(const Sizes& sizes) {
  wanted_ = sizes;
  if (shownOnce_) ApplyPaneSizes();
}

void PastQsoPage::ApplyPaneSizes() {
  // The card pane takes the remaining height, at least 1: a 500-pixel page with grid 200 and memo
  // 100 gives it 200.
  panes_->setSizes({wanted_.grid, wanted_.memo, std::max(height() - wanted_.grid - wanted_.memo, 1)});
  cards_->SetPaneSizes(wanted_.cardList, wanted_.image);
}

void PastQsoPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  // ApplyPaneSizes reads height(), so it runs only once the page is shown.
  ApplyPaneSizes();
}

// A page lower than the grid leaves the grid half of it.
void PastQsoPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!shownOnce_) return;
  const QList<int> s = panes_->sizes();
  // Example: height 150 with grid 200 and memo 60 passes the test (150 < 210) and gives grid 75,
  // memo 60 and cards max(75 - 60, 1) = 15.
  if (!s.isEmpty() && height() < s[0] + 10)
    panes_->setSizes({height() / 2, s.value(1), std::max(height() / 2 - s.value(1), 1)});
}

}  // namespace zurozi::ui
