/*
 * Ties the main window's entry commands to one entry form, made on demand and held in a QPointer
 * so that a form that has been destroyed is made again on its next use. Context is built once from
 * the station's log, place list, marks, user list and settings; each Services call wraps it with
 * the dialogs, a notice sink and a calculator callback. The open form reports to this object,
 * which turns its reports into broadcasts, while the modal uses get QuietNotices instead. A filter
 * on the main window stops it from closing while the form refuses to close.
 */
#include "app/EntryCommands.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/LogListCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "app/StationViews.h"
#include "entry/EntryForm.h"
#include "entry/ui/CalcGrid.h"
#include "entry/ui/DataInputDlg.h"
#include "logstore/TLogItem.h"
#include "station/Station.h"
#include "views/ui/TLogView.h"

namespace zurozi::ui {

namespace {

// The modal uses of the form edit a record of the settings: nothing to tell the views, and
// nothing stored in the log for the automatic save to wait for.
class QuietNotices : public EntryNotices {
 public:
  void RecordsAdded() override {}
  void RecordChanged() override {}
  void EntryCommitted() override {}
};

}  // namespace

EntryCommands::EntryCommands(TZurozIin& main, EntryDialogs& dialogs)
    : QObject(&main), main_(main), dialogs_(&dialogs) {
  MainMenu& m = main_.Menu();
  // Default editing stays disabled unless the station has both a log and a place list.
  AttachCommand(m, "OptionDefualt", [this] { EditDefaults(); }, [this] { return StationOpen(); });
  AttachCommand(m, "View_Input", [this] { SwitchLogAndEntry(); },
                [this] { return form_ && main_.Views().LogView(); });
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, &EntryCommands::OnActivated);
  // Filtering the main window's own events lets eventFilter see its Close.
  main_.installEventFilter(this);
}

EntryCommands::~EntryCommands() = default;

TDataInputDlg* EntryCommands::Form() const { return form_; }

bool EntryCommands::StationOpen() const {
  const Station& station = main_.GetStation();
  return station.HasLog() && station.HasPlaceList();
}

EntryContext& EntryCommands::Context() {
  // Built on first use and then kept; each caller has checked StationOpen first, so the station's
  // log and place list exist by then.
  if (!context_) {
    Station& s = main_.GetStation();
    const StationServices& services = s.Services();
    context_.emplace(EntryContext{s.Log(), s.PlaceList(), s.Marks(), s.UserList(), s.Settings(),
                                  main_.clock(), services.prompter, services.sounds,
                                  services.status});
  }
  return *context_;
}

EntryServices EntryCommands::Services(EntryNotices& notices) {
  return EntryServices{Context(), *dialogs_, notices, main_.ColumnOrder(),
                       [this]() -> std::optional<std::string> {
                         TCalcGridDlg& calculator = main_.Calculator();
                         // The calculator runs modally; Cancel gives no locator, OK gives the one
                         // it computed.
                         if (calculator.exec() != QDialog::Accepted) return std::nullopt;
                         return calculator.CalcLocator();
                       }};
}

TDataInputDlg* EntryCommands::ShowForm() {
  if (!StationOpen()) return nullptr;
  if (!form_) {
    // The form gets this object as its notice sink, so its registrations reach every other window.
    form_ = new TDataInputDlg(Services(*this), FormMode::Entry, QStringLiteral("DataInput"),
                              main_.IniPath());
    form_->setFont(main_.font());
    connect(form_, &TDataInputDlg::ColumnOrderChanged, this,
            [this] { main_.Broadcast(Notice::RecordChanged); });
    connect(form_, &TDataInputDlg::HelpRequested, this,
            [this](int context) { main_.ShowHelp(context); });
    form_->AddToArea(main_.MdiArea());
    main_.SetEntryForm(form_);
  }
  // Both the subwindow and the form are shown, since either may have been hidden, before the form
  // is made active.
  form_->SubWindow()->show();
  form_->show();
  main_.MdiArea()->setActiveSubWindow(form_->SubWindow());
  return form_;
}

void EntryCommands::OpenRecord(TLogItem* record) {
  // A null record is passed on, and the form then opens a new QSO.
  if (record && record->IsDeleted()) return;
  if (TDataInputDlg* form = ShowForm()) form->OpenRecord(record);
}

void EntryCommands::OpenNewQso(const std::string& call) {
  if (TDataInputDlg* form = ShowForm()) form->OpenNewQso(call);
}

bool EntryCommands::EditConditions(const QString& caption) {
  if (!StationOpen()) return false;
  QuietNotices quiet;
  return TDataInputDlg::EditModal(Services(quiet), FormMode::Condition, caption,
                                  main_.Settings().ConditionRecord, main_.IniPath(), &main_);
}

void EntryCommands::EditDefaults() {
  if (!StationOpen()) return;
  QuietNotices quiet;
  TDataInputDlg::EditModal(Services(quiet), FormMode::Template, QString::fromUtf8("既定値の設定"),
                           main_.Settings().DefaultRecord, main_.IniPath(), &main_);
}

bool EntryCommands::EditStoredRecord(FormMode mode, const QString& caption, TLogItem& record) {
  if (!StationOpen()) return false;
  QuietNotices quiet;
  return TDataInputDlg::EditModal(Services(quiet), mode, caption, record,
                                  main_.IniPath(), &main_);
}

void EntryCommands::SwitchLogAndEntry() {
  TLogView* log = main_.Views().LogView();
  if (!form_ || !log) return;
  QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
  // From the form the log list is activated; from any other window, the log list included, the
  // form is activated.
  const bool onForm = active && active->widget() == form_;
  main_.MdiArea()->setActiveSubWindow(onForm ? log->SubWindow() : form_->SubWindow());
}

void EntryCommands::RecordsAdded() { main_.Broadcast(Notice::RowsChanged); }
void EntryCommands::RecordChanged() { main_.Broadcast(Notice::RecordChanged); }
void EntryCommands::EntryCommitted() { main_.NoteEntryCommitted(); }

// While the form is the active window, its input method follows the settings and the keys
// Alt+F, Alt+H and Alt+P reach its labels instead of the main menu.
void EntryCommands::OnActivated(QMdiSubWindow* window) {
  // When no window is active (null), the form counts as inactive and the accelerators go back to
  // the main menu.
  const bool formActive = form_ && window && window->widget() == form_;
  if (formActive) form_->ApplyIme();
  main_.Menu().LendAccelerators(formActive);
}

bool EntryCommands::eventFilter(QObject* watched, QEvent* event) {
  // Only a Close of the main window is stopped, and only while a form exists that refuses
  // CanClose; ignoring the event keeps the window open, and returning true ends its delivery here.
  if (watched != &main_ || event->type() != QEvent::Close || !form_ ||
      form_->Form().CanClose())
    return false;
  event->ignore();
  return true;
}

}  // namespace zurozi::ui
