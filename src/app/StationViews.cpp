#include "app/StationViews.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/FileDialogs.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MsgDlgs.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/ui/TWkdCfmView.h"
#include "printing/ui/TRangeDlg.h"
#include "settings/ui/OptionsDlg.h"
#include "text/Cp932Convert.h"
#include "views/RecordFlagToggle.h"
#include "views/TLogView.h"

namespace zurozi {

using ui::ChildWindow;
using ui::Notice;

StationViews::StationViews(ui::TZurozIin& main)
    : QObject(&main), main_(main), range_(new TRangeDlg(&main)),
      ownFiles_(std::make_unique<QtFileDialogs>(&main)), files_(ownFiles_.get()) {
  connect(range_, &TRangeDlg::HelpRequested, this, [this](int context) { main_.ShowHelp(context); });
  main_.SetChildMaker(ChildWindow::LogView, [this] { return MakeLogView(); });
  main_.SetChildMaker(ChildWindow::WkdCfmView, [this] { return MakeTally(); });
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, &StationViews::OnActivated);
  connect(&main_.Options(), &ui::TOptionsDlg::Hidden, this, &StationViews::SetModeLists);
  ConnectMenus();
}

StationViews::~StationViews() = default;

TLogView* StationViews::LogView() const {
  return qobject_cast<TLogView*>(main_.Child(ChildWindow::LogView));
}

TWkdCfmView* StationViews::Tally() const {
  return qobject_cast<TWkdCfmView*>(main_.Child(ChildWindow::WkdCfmView));
}

TLogView* StationViews::MakeLogView() {
  if (!main_.Log()) return nullptr;
  auto* view = new TLogView(*main_.Log(), main_.ColumnOrder(), main_.IniPath());
  view->TakeFont(main_.font());
  view->SetMarkQso([this](const TLogItem& r) {
    if (PlaceMarks* marks = main_.Marks()) marks->MarkQso(r);
  });
  connect(view, &TLogView::CurrentRecordChanged, this,
          [this](TLogItem* record) { main_.SetCurrentItem(record); });
  connect(view, &QObject::destroyed, this, [this] { main_.SetCurrentItem(nullptr); });
  connect(view, &TLogView::ColumnOrderChanged, this,
          [this] { main_.Broadcast(Notice::RecordChanged); });
  connect(view, &TLogView::PopupRequested, this, [this, view](QPoint at) {
    main_.MdiArea()->setActiveSubWindow(view->SubWindow());
    main_.Menu().UpdateEnabling(main_.Menu().RecordPopup());
    main_.Menu().RecordPopup()->exec(at);
  });
  return view;
}

TWkdCfmView* StationViews::MakeTally() {
  PlaceMarks* marks = main_.Marks();
  if (!marks || !main_.PlaceList()) return nullptr;
  auto* view = new TWkdCfmView(main_.Wait(), main_.IniPath());
  view->TakeFont(main_.font());
  // A new table starts from a count; from then on the marking tells it of each new mark.
  view->Recount(*main_.PlaceList());
  marks->SetNotes(view);
  connect(view, &QObject::destroyed, this, [this] {
    if (PlaceMarks* m = main_.Marks()) m->SetNotes(nullptr);
  });
  return view;
}

bool StationViews::LogViewActive() const {
  QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
  TLogView* view = LogView();
  return view && active && active->widget() == view;
}

bool StationViews::RecordViewActive() const { return LogViewActive(); }

void StationViews::JumpToNumber() {
  if (TLogView* view = LogView()) view->JumpToNumber(main_.prompter());
}

void StationViews::JumpToTop() {
  if (TLogView* view = LogView()) view->JumpToTop();
}

void StationViews::JumpToEnd() {
  if (TLogView* view = LogView()) view->JumpToEnd();
}

void StationViews::ToggleFlag(int tag) {
  const std::uint16_t bit = FlagBitOfTag(tag);
  if (!RecordViewActive() || bit == 0) return;
  SetModeLists();
  if (LogView()->ToggleFlag(bit)) main_.Broadcast(Notice::RecordChanged);
}

void StationViews::CountWkdCfm() {
  const bool existed = Tally() != nullptr;
  main_.ShowChild(ChildWindow::WkdCfmView);
  if (existed && Tally()) Tally()->Recount(*main_.PlaceList());
}

void StationViews::ResearchWkdCfm() {
  PlaceMarks* marks = main_.Marks();
  if (!marks || !main_.Log()) return;
  if (main_.prompter().message(MsgType::Confirmation, MsgButtons::OkCancel,
                               SJ("Wkd/Cfmの調査を実行")) != Answer::Ok)
    return;
  SetModeLists();
  marks->Research(*main_.Log());
  CountWkdCfm();
  main_.Sounds().play(kResearchSound);
}

LogFileCommands StationViews::FileCommands() {
  return LogFileCommands({*main_.Log(), main_.prompter(), main_.Sounds(), *files_, *range_,
                          main_.clock(), [this] { main_.Broadcast(Notice::RowsChanged); }});
}

void StationViews::SetModeLists() {
  const TSettings& s = main_.Settings();
  if (PlaceMarks* marks = main_.Marks())
    marks->SetModeLists({s.EditCW, s.EditSSB, s.EditAM, s.EditFM, s.EditRTTY, s.EditSSTV});
}

void StationViews::OnActivated(QMdiSubWindow* window) {
  // The current cell is lit only in the active window; the active view's record is current.
  QWidget* active = window ? window->widget() : nullptr;
  if (TLogView* view = LogView()) view->SetActive(active == view);
  if (TWkdCfmView* tally = Tally()) tally->SetActive(active == tally);
}

void StationViews::ConnectMenus() {
  ui::MainMenu& m = main_.Menu();
  const auto command = [&](const char* name, std::function<void()> run, std::function<bool()> rule) {
    m.SetHandler(QString::fromLatin1(name), std::move(run));
    m.SetRule(QString::fromLatin1(name), std::move(rule));
  };
  const auto logOpen = [this] { return main_.Log() != nullptr; };
  const auto logListActive = [this] { return LogViewActive(); };
  const auto recordViewActive = [this] { return RecordViewActive(); };

  command("SearchJump", [this] { JumpToNumber(); }, logListActive);
  command("SearchJumpToTop", [this] { JumpToTop(); }, logListActive);
  command("SearchJumpToEnd", [this] { JumpToEnd(); }, logListActive);
  for (const char* name : {"QSLReciveOnOff", "QSLSendOnOFF", "DataDelete", "PopupRecive",
                           "PopupSend", "PopupDelete"}) {
    const int tag = ui::MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    command(name, [this, tag] { ToggleFlag(tag); }, recordViewActive);
  }
  command("CountWkdCfm", [this] { CountWkdCfm(); }, logOpen);
  command("ReserchWkdCfm", [this] { ResearchWkdCfm(); }, logOpen);
  command("SortDate", [this] { FileCommands().Sort(SortOrder::ByDate); }, logOpen);
  command("SortCall", [this] { FileCommands().Sort(SortOrder::ByCall); }, logOpen);
  command("InportZurozIin", [this] { FileCommands().ImportLog(); }, logOpen);
  command("InPortCSV", [this] { FileCommands().ImportText(TextFormat::Csv); }, logOpen);
  command("InportHAM315", [this] { FileCommands().ImportText(TextFormat::Hamlog); }, logOpen);
  for (const char* name : {"ExPortKotan", "OutCSV", "OutHAM315"}) {
    const int tag = ui::MainMenu::TagOf(m.Item(QString::fromLatin1(name)));
    command(name, [this, tag] { FileCommands().Export(tag); }, logOpen);
  }
}

}  // namespace zurozi
