// The entry form's commands: each hands the operator's action to the form's logic
// (EntryForm) and shows what the form then holds.
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

#include "entry/EntryDialogs.h"
#include "entry/EntryForm.h"
#include "entry/ui/CardImageArea.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/DataPage.h"
#include "entry/ui/MemoPage.h"
#include "entry/ui/PastQsoPage.h"
#include "widgets/DrawGrid.h"
#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

// Asks the form before its child window closes with several records open. It watches the
// child window ahead of the placement keeper, so that a refused close stores nothing.
class CloseGuard : public QObject {
 public:
  explicit CloseGuard(TDataInputDlg& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    if (form_.Form().CanClose()) {
      // The form goes: the input method it may have opened closes with it.
      if (QInputMethod* ime = QGuiApplication::inputMethod()) {
        ime->commit();
        ime->hide();
      }
      return false;
    }
    event->ignore();
    return true;
  }

 private:
  TDataInputDlg& form_;
};

}  // namespace

QMdiSubWindow* TDataInputDlg::AddToArea(QMdiArea* area) {
  QMdiSubWindow* sub = AddTo(area);
  sub->installEventFilter(new CloseGuard(*this));
  // The window opens as it was left: maximised or minimised over its normal bounds.
  if (storedState_ == WindowState::Maximized) sub->showMaximized();
  if (storedState_ == WindowState::Minimized) sub->showMinimized();
  return sub;
}

void TDataInputDlg::OpenRecord(TLogItem* record) {
  form_->OpenRecord(record);
  RefreshSheet();
  FocusFirstField();
}

void TDataInputDlg::Refresh() {
  refreshing_ = true;
  const FieldValues& values = form_->Fields();
  data_->Show(values, [this](int field) { return form_->IsTabStop(field); });
  data_->SetStrip(FromSj(form_->PastQsoStrip()));
  if (!form_->Title().empty()) setWindowTitle(FromSj(form_->Title()));
  const std::vector<std::string> labels = form_->TabLabels();
  while (tabs_->count() > static_cast<int>(labels.size())) tabs_->removeTab(tabs_->count() - 1);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index >= tabs_->count()) tabs_->addTab(QString());
    if (tabs_->tabText(index) != FromSj(labels[i])) tabs_->setTabText(index, FromSj(labels[i]));
  }
  tabs_->setCurrentIndex(form_->CurrentSheet());
  past_->ShowPast(form_->Past().Positions());
  memo_->ShowMemo(values.Memo);
  memo_->SetHeader(form_->MemoHeader());
  refreshing_ = false;
}

void TDataInputDlg::RefreshSheet() {
  Refresh();
  cards_->EditCards(&form_->Cards());
}

void TDataInputDlg::ShowError(const std::optional<std::string>& error) {
  if (error) services_.context.prompter.message(MsgType::Error, MsgButtons::Ok, *error);
}

int TDataInputDlg::FocusedField() const {
  QWidget* focus = QApplication::focusWidget();
  return focus ? data_->FieldOf(focus) : -1;
}

void TDataInputDlg::FocusField(int field) {
  if (field >= 0) data_->FieldControl(field)->setFocus(Qt::TabFocusReason);
}

// The focus moves without leaving the field it was in: that field's sheet has been stored,
// closed or replaced already.
void TDataInputDlg::FocusFirstField() {
  quietFocus_ = true;
  ShowPage(DataPageIndex);
  data_->FieldControl(form_->FirstField())->setFocus(Qt::OtherFocusReason);
  quietFocus_ = false;
}

// Leaves the focused field before a command acts on the sheet; false when its text could
// not be taken (an unreadable date), which the operator has been told.
bool TDataInputDlg::LeaveFocusedField() {
  const int field = FocusedField();
  if (field < 0 || !IsTextField(field)) return true;
  const auto error = form_->LeaveField(field);
  Refresh();
  ShowError(error);
  return !error;
}

void TDataInputDlg::Register() {
  // A search condition may hold a pattern where a date belongs; a record may not.
  if (!LeaveFocusedField() && mode_ != FormMode::Condition) return;
  const bool registered = form_->Register();
  RefreshSheet();
  if (!registered) return;
  if (mode_ != FormMode::Entry) {
    emit Finished(true);
    return;
  }
  FocusFirstField();
}

void TDataInputDlg::CancelSheet() {
  form_->Cancel();
  RefreshSheet();
  if (mode_ != FormMode::Entry) {
    emit Finished(false);
    return;
  }
  FocusFirstField();
}

void TDataInputDlg::NewSheet() {
  LeaveFocusedField();
  form_->NewRecord();
  RefreshSheet();
  FocusFirstField();
}

void TDataInputDlg::SelectSheet(int index) {
  if (index < 0 || index >= static_cast<int>(form_->SheetCount()) ||
      index == form_->CurrentSheet()) {
    Refresh();  // a click on the tab shown, or a tab that is not there, changes nothing
    return;
  }
  LeaveFocusedField();
  form_->SelectSheet(static_cast<std::size_t>(index));
  RefreshSheet();
  FocusFirstField();
}

void TDataInputDlg::ShowPage(int page) {
  if (page >= 0 && page < pages_->count() && pages_->isTabVisible(page))
    pages_->setCurrentIndex(page);
}

// Leaving the data page remembers its focused control, coming back focuses it again; the
// past-QSO page focuses its grid, the memo page its memo.
void TDataInputDlg::OnPageChanged(int page) {
  if (lastPage_ == DataPageIndex && page != DataPageIndex) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && data_->isAncestorOf(focus)) dataFocus_ = focus;
  }
  lastPage_ = page;
  switch (page) {
    case DataPageIndex:
      if (dataFocus_) dataFocus_->setFocus(Qt::OtherFocusReason);
      break;
    case PastPageIndex:
      past_->Grid().setFocus(Qt::OtherFocusReason);
      past_->Cards().ShowCard();
      break;
    case MemoPageIndex:
      memo_->SetHeader(form_->MemoHeader());
      memo_->Memo()->setFocus(Qt::OtherFocusReason);
      break;
    case CardPageIndex: cards_->ShowCard(); break;
    default: break;
  }
}

void TDataInputDlg::MoveFromField(int field, bool forward) {
  const std::optional<int> target = form_->Aids().PlaceSearch(field);
  Refresh();
  FocusField(target ? *target : form_->NextField(field, forward));
}

void TDataInputDlg::LeaveField(int field) {
  if (refreshing_) return;
  const auto error = form_->LeaveField(field);
  Refresh();
  ShowError(error);
}

void TDataInputDlg::RunFieldAction(int field) {
  FieldAids& aids = form_->Aids();
  switch (FieldCatalogue(field).action) {
    case FieldAction::PickList:
      if (aids.PickFromList(field)) {
        Refresh();
        FocusField(form_->NextField(field, true));
      }
      break;
    case FieldAction::NumberLookup: aids.NumberList(field); break;
    case FieldAction::Calculator:
      if (services_.calculator)
        if (auto locator = services_.calculator()) form_->SetText(field, FitField(field, *locator));
      break;
    case FieldAction::NowToStart: aids.NowToStart(); break;
    case FieldAction::NowToEnd: aids.NowToEnd(); break;
    case FieldAction::ToggleJstUtc: aids.ToggleJstUtc(); break;
    case FieldAction::None: break;
  }
  Refresh();
}

void TDataInputDlg::StepField(int field, bool later, bool spinButton) {
  const auto error =
      form_->Aids().Step(field, later, spinButton ? StepKey::SpinButton : StepKey::ShiftArrow);
  Refresh();
  ShowError(error);
}

void TDataInputDlg::CopyFromPrevious(int field) {
  form_->Aids().CopyFromPrevious(field);
  Refresh();
}

void TDataInputDlg::NowToStart() {
  form_->Aids().NowToStart();
  Refresh();
}

void TDataInputDlg::NowToEnd() {
  form_->Aids().NowToEnd();
  Refresh();
}

void TDataInputDlg::ToggleCheck(int field) {
  form_->SetChecked(field, !form_->Fields().IsChecked(field));
  Refresh();
}

// The list editor over the catalogue captions in the input order. The editor hands back
// its list; the order is rebuilt from it and repaired (a caption that is not a field's, or a
// repeat, is dropped; the fields missing are appended in number order).
void TDataInputDlg::EditInputOrder() {
  std::vector<std::string> captions;
  for (int field = 0; field < kFieldCount; ++field) captions.push_back(FieldCaption(field));
  const auto& shown = form_->Order().Fields();
  if (const auto order = services_.dialogs.EditInputOrder(
          SJ("データ入力の順序"), captions, std::vector<int>(shown.begin(), shown.end())))
    form_->SetOrder(*order);
}

void TDataInputDlg::ApplyIme() {
  const TSettings& settings = services_.context.settings;
  data_->ApplyIme(settings);
  SetImeOpen(memo_->Memo(), settings.ImeMemo);
  SetImeOpen(cards_->Note(), settings.ImeMemo);
}

}  // namespace zurozi::ui
