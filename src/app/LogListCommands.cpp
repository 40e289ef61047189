/*
 * Makes the log list for the main window and wires every record view into the main window's
 * current record, notices and record pop-up menu. A record view is the log list or any other
 * LogGridForm passed to JoinRecordView. The main window calls the registered maker from ShowChild.
 * The commands are attached once here; each is enabled only while the log list or a record view is
 * active, and acts on whichever view is active when it is chosen.
 */
#include "app/LogListCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "places/PlaceMarks.h"
#include "views/RecordFlagToggle.h"
#include "views/ui/TLogView.h"

namespace zurozi::ui {

LogListCommands::LogListCommands(TZurozIin& main) : QObject(&main), main_(main) {
  main_.SetChildMaker(ChildWindow::LogView, [this] { return MakeLogView(); });
  AttachCommands();
}

TLogView* LogListCommands::LogView() const {
  return qobject_cast<TLogView*>(main_.Child(ChildWindow::LogView));
}

TLogView* LogListCommands::MakeLogView() {
  // Without an open log no view is made, and ShowChild gets null.
  if (!main_.Log()) return nullptr;
  auto* view = new TLogView(*main_.Log(), main_.ColumnOrder(), main_.IniPath());
  JoinRecordView(*view);
  connect(view, &TLogView::OpenRecord, this, &LogListCommands::OpenRecordRequested);
  return view;
}

void LogListCommands::JoinRecordView(LogGridForm& view) {
  view.TakeFont(main_.font());
  view.SetMarkQso([this](const TLogItem& r) {
    if (PlaceMarks* marks = main_.Marks()) marks->MarkQso(r);
  });
  // While another record view is active, its record stays current: an inactive view moves
  // its row only on a notice, which the active view also takes, so what it sets is valid.
  connect(&view, &LogGridForm::CurrentRecordChanged, this,
          [this, form = &view](TLogItem* record) {
            const LogGridForm* active = ActiveRecordView();
            // When no record view is active, a move in any view sets the current record.
            if (!active || active == form) main_.SetCurrentItem(record);
          });
  // A closed view's record stops being current; the record view left active takes over.
  connect(&view, &QObject::destroyed, this, [this](QObject* gone) {
    LogGridForm* active = ActiveRecordView();
    // If the closing view was the active one, no record is current afterwards.
    main_.SetCurrentItem(active && active != gone ? active->CurrentRecord() : nullptr);
  });
  connect(&view, &LogGridForm::ColumnOrderChanged, this,
          [this] { main_.Broadcast(Notice::RecordChanged); });
  connect(&view, &LogGridForm::PopupRequested, this, [this, form = &view](QPoint at) {
    // The view is activated first, so the pop-up's enabling sees it as the active record view.
    main_.MdiArea()->setActiveSubWindow(form->SubWindow());
    main_.Menu().UpdateEnabling(main_.Menu().RecordPopup());
    main_.Menu().RecordPopup()->exec(at);
  });
}

bool LogListCommands::LogViewActive() const {
  QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
  TLogView* view = LogView();
  return view && active && active->widget() == view;
}

LogGridForm* LogListCommands::ActiveRecordView() const {
  QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
  // Any active child that is not a LogGridForm gives null.
  return active ? qobject_cast<LogGridForm*>(active->widget()) : nullptr;
}

void LogListCommands::JumpToNumber() {
  if (TLogView* view = LogView()) view->JumpToNumber(main_.prompter());
}

void LogListCommands::JumpToTop() {
  if (TLogView* view = LogView()) view->JumpToTop();
}

void LogListCommands::JumpToEnd() {
  if (TLogView* view = LogView()) view->JumpToEnd();
}

void LogListCommands::ToggleFlag(int tag) {
  const std::uint16_t bit = FlagBitOfTag(tag);
  LogGridForm* view = ActiveRecordView();
  // A tag with no flag bit gives 0, and the command does nothing.
  if (!view || bit == 0) return;
  main_.GetStation().UpdateModeLists();
  // The notice goes out only when the view reports a change.
  if (view->ToggleFlag(bit)) main_.Broadcast(Notice::RecordChanged);
}

void LogListCommands::AttachCommands() {
  MainMenu& m = main_.Menu();
  const auto logListActive = [this] { return LogViewActive(); };
  const auto recordViewActive = [this] { return RecordViewActive(); };
  AttachCommand(m, "SearchJump", [this] { JumpToNumber(); }, logListActive);
  AttachCommand(m, "SearchJumpToTop", [this] { JumpToTop(); }, logListActive);
  AttachCommand(m, "SearchJumpToEnd", [this] { JumpToEnd(); }, logListActive);
  for (const char* name : {"QSLReciveOnOff", "QSLSendOnOFF", "DataDelete", "PopupRecive",
                           "PopupSend", "PopupDelete"}) {
    // The tag is read once here and captured by value.
    const int tag = MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    AttachCommand(m, name, [this, tag] { ToggleFlag(tag); }, recordViewActive);
  }
}

}  // namespace zurozi::ui
