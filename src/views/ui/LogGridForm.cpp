/*
 * Puts a DrawGrid over a LogGridModel built from the form's own row source and the shared column
 * order. It turns grid signals into record-level signals. A column drag updates the shared
 * ColumnOrder before the form lays itself out again and announces the change, so other grids can
 * follow. The custom event types 1024 to 1026 carry the font, repaint and rebuild notices.
 */
#include "views/ui/LogGridForm.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include "logstore/TLogItem.h"
#include "views/ColumnOrder.h"
#include "views/ui/LogGridLayout.h"

namespace zurozi::ui {

LogGridForm::LogGridForm(TLog& log, ColumnOrder& order, std::unique_ptr<LogRowSource> rows,
                         QString sectionName, QString iniPath, QWidget* parent)
    : TMyForm(std::move(sectionName), std::move(iniPath), parent),
      log_(log),
      order_(order),
      rows_(std::move(rows)) {
  // The model refers to *rows_ and order_. rows_ is declared before model_, so it exists first
  // here and is destroyed after the model.
  model_ = std::make_unique<LogGridModel>(*rows_, order_);
  grid_ = new DrawGrid(this);
  grid_->SetTextOffset(QPoint(1, 2));
  grid_->SetColumnsMovable(true);
  grid_->SetGridModel(model_.get());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  setFocusProxy(grid_);

  connect(grid_, &DrawGrid::CellSelected, this,
          [this](int row, int) { emit CurrentRecordChanged(model_->RecordAt(row)); });
  connect(grid_, &DrawGrid::OpenRequested, this, &LogGridForm::OnOpenRequested);
  connect(grid_, &DrawGrid::ContextRequested, this, &LogGridForm::PopupRequested);
  connect(grid_, &DrawGrid::ColumnMoved, this, [this](int from, int to) {
    // The shared order changes before the layout, so the widths follow the new order.
    order_.Move(from, to);
    RecordsRepainted();
    emit ColumnOrderChanged();
  });

  // Runs after the model is attached, so the reset and the choice of the last row see the model's
  // rows.
  SetUpLogGrid(*grid_, *model_, order_);
}

LogGridForm::~LogGridForm() = default;

TLogItem* LogGridForm::CurrentRecord() const { return model_->RecordAt(grid_->Row()); }

void LogGridForm::TakeFont(const QFont& font) {
  grid_->setFont(font);
  SetUpLogGrid(*grid_, *model_, order_);
}

void LogGridForm::RecordsRepainted() {
  LayOutLogColumns(*grid_, order_);
  model_->Repaint();
  grid_->horizontalHeader()->viewport()->update();
}

bool LogGridForm::ToggleFlag(std::uint16_t bit) {
  TLogItem* record = CurrentRecord();
  if (!record) return false;
  // markQso_ may be empty; ToggleRecordFlag calls it only when it is set.
  ToggleRecordFlag(log_, *record, bit, markQso_);
  return true;
}

void LogGridForm::SetActive(bool active) {
  grid_->SetHighlight(active);
  if (active) emit CurrentRecordChanged(CurrentRecord());
}

void LogGridForm::OnOpenRequested() {
  TLogItem* record = CurrentRecord();
  // A deleted record is never opened, but the new-entry row still signals with null.
  if (record && record->IsDeleted()) return;
  emit OpenRecord(record);
}

bool LogGridForm::event(QEvent* event) {
  switch (static_cast<int>(event->type())) {
    // These notice numbers are handled and consumed here; every other event goes to TMyForm.
    case 1024: TakeFont(window()->font()); return true;
    case 1025: RecordsRepainted(); return true;
    case 1026: RecordsRebuilt(); return true;
    default: return TMyForm::event(event);
  }
}

}  // namespace zurozi::ui
