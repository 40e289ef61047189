#include "views/ui/TLogView.h"

#include <charconv>

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "logstore/TLogItem.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/ui/LogGridLayout.h"

namespace zurozi::ui {

namespace {

// The text of an input box as a whole integer (blanks around it allowed); nothing otherwise.
std::optional<long long> WholeNumber(const std::string& text) {
  const std::string trimmed = text::TrimSpaces(text);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  if (first != last && *first == '+') ++first;
  long long value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

TLogView::TLogView(TLog& log, ColumnOrder& order, QString iniPath, QWidget* parent)
    : TMyForm(QStringLiteral("LogView"), std::move(iniPath), parent), log_(log), order_(order), rows_(log) {
  setWindowTitle(QString::fromUtf8("交信記録一覧"));
  model_ = std::make_unique<LogGridModel>(rows_, order_);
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
  connect(grid_, &DrawGrid::OpenRequested, this, &TLogView::OnOpenRequested);
  connect(grid_, &DrawGrid::ContextRequested, this, &TLogView::PopupRequested);
  connect(grid_, &DrawGrid::ColumnMoved, this, [this](int from, int to) {
    order_.Move(from, to);
    RecordsRepainted();
    emit ColumnOrderChanged();
  });

  SetUpLogGrid(*grid_, *model_, order_);
}

TLogView::~TLogView() = default;

void TLogView::ReadOwnKeys(const ProfileFile& ini, const std::string& section) {
  grid_->ReadPlace(ini, section);
}

void TLogView::WriteOwnKeys(ProfileFile& ini, const std::string& section) const {
  grid_->WritePlace(ini, section);
}

TLogItem* TLogView::CurrentRecord() const { return model_->RecordAt(grid_->Row()); }

void TLogView::TakeFont(const QFont& font) {
  grid_->setFont(font);
  SetUpLogGrid(*grid_, *model_, order_);
}

void TLogView::RecordsRepainted() {
  LayOutLogColumns(*grid_, order_);
  model_->Repaint();
  grid_->horizontalHeader()->viewport()->update();
}

void TLogView::RecordsRebuilt() {
  model_->Reset();
  grid_->SetRow(grid_->RowCount() - 1);
}

void TLogView::JumpToNumber(Prompter& prompter) {
  const std::optional<std::string> answer = prompter.input(SJ("ジャンプ先番号"), "", "");
  if (!answer) return;
  const std::optional<long long> number = WholeNumber(*answer);
  if (!number) return;
  const long long last = grid_->RowCount() - 1;
  grid_->SetRow(static_cast<int>(*number > 0 ? std::min(*number, last) : 1));
}

void TLogView::JumpToTop() { grid_->SetRow(1); }
void TLogView::JumpToEnd() { grid_->SetRow(grid_->RowCount() - 1); }

bool TLogView::ToggleFlag(std::uint16_t bit) {
  TLogItem* record = CurrentRecord();
  if (!record) return false;
  ToggleRecordFlag(log_, *record, bit, markQso_);
  return true;
}

void TLogView::SetActive(bool active) {
  grid_->SetHighlight(active);
  if (active) emit CurrentRecordChanged(CurrentRecord());
}

void TLogView::OnOpenRequested() {
  TLogItem* record = CurrentRecord();
  if (record && record->IsDeleted()) return;
  emit OpenRecord(record);
}

bool TLogView::event(QEvent* event) {
  switch (static_cast<int>(event->type())) {
    case 1024: TakeFont(window()->font()); return true;
    case 1025: RecordsRepainted(); return true;
    case 1026: RecordsRebuilt(); return true;
    default: return TMyForm::event(event);
  }
}

}  // namespace zurozi::ui
