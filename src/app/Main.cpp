#include "app/Main.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QShortcut>
#include <QStatusTipEvent>

#include "app/AppIcon.h"
#include "app/AppTitle.h"
#include "app/DefaultFont.h"
#include "app/GaugeDlg.h"
#include "app/LayoutDesignerCommands.h"
#include "app/LogAbout.h"
#include "app/MainMenu.h"
#include "app/MainStatusBar.h"
#include "app/MsgDlgs.h"
#include "app/QtPrompter.h"
#include "station/StationFiles.h"
#include "app/StationViews.h"
#include "common/ZError.h"
#include "entry/ui/CalcGrid.h"
#include "logstore/TLog.h"
#include "platform/HelpViewer.h"
#include "platform/QtText.h"
#include "platform/SingleInstance.h"
#include "places/PlaceListStartup.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/TUserList.h"
#include "platform/WavPlayer.h"
#include "settings/DisplayOrder.h"
#include "settings/EventSounds.h"
#include "settings/ProfileFile.h"
#include "settings/WindowPlacement.h"
#include "settings/ui/FontMapping.h"
#include "widgets/MyForm.h"
#include "settings/ui/OptionsDlg.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

// The child windows in the order start-up recreates them, with their settings sections and
// the help contexts of the menu commands that show them.
constexpr struct {
  ChildWindow kind;
  const char* section;
  int helpContext;
} kChildSections[] = {
    {ChildWindow::WkdCfmView, "WkdCfmView", 10056},
    {ChildWindow::SearchView, "SearchView", 10040},
    {ChildWindow::LogView, "LogView", 10008},
    {ChildWindow::MemoView, "メモ表示", 10105},
};

constexpr char kMain[] = "Main";

// The main window's bounds in its normal state, as the settings file keeps them.
WindowBounds BoundsOf(const QWidget* window) {
  return {window->pos().y(), window->pos().x(), window->width(), window->height()};
}

}  // namespace

TZurozIin::TZurozIin(ShellContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
  setObjectName(QStringLiteral("TZurozIin"));
  setWindowTitle(QString::fromLatin1(kProductName));
  setWindowIcon(AppIcon());
  setFont(StartFont());
  resize(640, 480);

  if (context_.prompter) {
    prompter_ = context_.prompter;
  } else {
    ownPrompter_ = std::make_unique<QtPrompter>(this);
    prompter_ = ownPrompter_.get();
  }
  if (context_.clock) {
    clock_ = context_.clock;
  } else {
    ownClock_ = std::make_unique<SystemClock>();
    clock_ = ownClock_.get();
  }
  player_ = std::make_unique<WavPlayer>();
  soundQueue_ = std::make_unique<EventSoundQueue>(*player_);
  sounds_ = context_.sounds ? context_.sounds : soundQueue_.get();
  if (context_.programDir.isEmpty()) context_.programDir = QCoreApplication::applicationDirPath();
  if (context_.startDir.isEmpty()) context_.startDir = QDir::currentPath();

  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  status_ = new MainStatusBar(this);
  setStatusBar(status_);
  menu_ = new MainMenu(menuBar(), this);

  // The shared windows, created hidden and reused.
  gauge_ = new TGaugeBox(this);
  wait_ = new TMsgDlg(this);
  about_ = new TAboutBox(this);
  station_ = std::make_unique<Station>(
      StationServices{*gauge_, *prompter_, *wait_, *status_, *sounds_},
      ToPath(context_.startDir), ToPath(context_.programDir));
  TSettings& settings = station_->Settings();
  soundQueue_->SetFiles(settings.SoundFiles);
  calculator_ = new TCalcGridDlg(settings.Grid, this);
  options_ = new TOptionsDlg(settings, *sounds_, *calculator_, this);
  options_->SetHelpRequest([this](int context) { ShowHelp(context); });
  options_->SetStationFolder(context_.startDir);
  connect(options_, &TOptionsDlg::Hidden, this, [this] { Broadcast(Notice::SettingsChanged); });
  connect(options_, &TOptionsDlg::LeftWithAutoSaveOff, this, [this] { autoSaveCount_ = 0; });
  for (const auto& c : kChildSections) children_.push_back({c.section, c.helpContext, {}, {}});
  instance_ = new SingleInstance(context_.instanceScope, this);
  connect(instance_, &SingleInstance::BringForwardRequested, this, [this] {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
  });

  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &TZurozIin::TimerTick);

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [this] {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    ShowHelp(active && active->widget() ? active->widget()->property("helpContext").toInt() : 0);
  });

  mainFont_ = ToFontSpec(font(), kDefaultFontColor);
  ConnectCommands();
  views_ = new StationViews(*this);
}

TZurozIin::~TZurozIin() {
  // The child windows and dialogs go after this object's own part: none of their signals may
  // reach it any more (closing the area's windows activates the others one by one).
  for (QObject* sender : std::initializer_list<QObject*>{mdi_, options_, instance_})
    disconnect(sender, nullptr, this, nullptr);
  delete views_;
  // The child windows show the station's log and lists: they go before them.
  for (QMdiSubWindow* child : mdi_->subWindowList()) delete child;
  InstallIdleHandler(false);
  delete help_;
}

HelpViewer& TZurozIin::Help() const {
  if (!help_)
    help_ = new HelpViewer(context_.helpFolder.isEmpty()
                               ? HelpViewer::FindHelpFolder(context_.programDir)
                               : context_.helpFolder);
  return *help_;
}

int TZurozIin::AutoSaveInterval() const { return station_->Settings().AutoSaveInt; }

QString TZurozIin::IniPath() const { return FromPath(station_->IniPath()); }

void TZurozIin::SetChildMaker(ChildWindow kind, std::function<TMyForm*()> make) {
  children_[static_cast<std::size_t>(kind)].make = std::move(make);
}

TMyForm* TZurozIin::Child(ChildWindow kind) const {
  return children_[static_cast<std::size_t>(kind)].window;
}

TMyForm* TZurozIin::ShowChild(ChildWindow kind) {
  ChildSlot& slot = children_[static_cast<std::size_t>(kind)];
  if (!slot.window) {
    if (!slot.make) return nullptr;
    slot.window = slot.make();
    if (!slot.window) return nullptr;
    slot.window->setProperty("helpContext", slot.helpContext);
    slot.window->AddTo(mdi_);
  }
  slot.window->SubWindow()->show();
  slot.window->show();
  mdi_->setActiveSubWindow(slot.window->SubWindow());
  return slot.window;
}

void TZurozIin::Broadcast(Notice notice) {
  if (notice == Notice::RecordChanged || notice == Notice::RowsChanged) cardCountStale_ = true;
  BroadcastNotice(mdi_, notice);
}

void TZurozIin::ShowHelp(int context) {
  if (context == 0) return;  // no context: the request is dropped
  OpenHelp([context](HelpViewer& help) { help.ShowContext(context); });
}

void TZurozIin::OpenHelp(const std::function<void(HelpViewer&)>& open) {
  HelpViewer& help = Help();
  if (!help.HasPages()) {
    prompter_->message(MsgType::Warning, MsgButtons::Ok, ToSj(help.MissingPagesMessage()));
    return;
  }
  open(help);
}

bool TZurozIin::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (!activationBegun_) QMetaObject::invokeMethod(this, &TZurozIin::FirstActivation,
                                                       Qt::QueuedConnection);
      break;
    case QEvent::StatusTip:
      // Hints of the menu items and controls go to the second panel, the counter stays.
      status_->ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void TZurozIin::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Not every platform activates a window that is shown; the first showing counts as the
  // first activation then.
  if (!activationBegun_)
    QMetaObject::invokeMethod(this, &TZurozIin::FirstActivation, Qt::QueuedConnection);
}

void TZurozIin::PostClose() {
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The first activation: who the operator is, one copy per station, the station's files, the
// start-up copy, then the timer and the idle handler.
void TZurozIin::FirstActivation() {
  if (activationBegun_ || closed_) return;
  activationBegun_ = true;

  std::string call = station_->OwnCall();
  if (call.empty()) {
    about_->exec();
    if (!AskOwnCall(call)) call.clear();
  }
  call = text::UpperAscii(text::KanaKeyFix(call));
  if (call.empty() || !IsUsableCallSign(call)) {
    if (!call.empty()) prompter_->message(MsgType::Error, MsgButtons::Ok, CallSignRefused(call));
    station_->SetOwnCall({});
    PostClose();
    return;
  }
  station_->SetOwnCall(call);
  station_->SetWriter(call + " (ZurozI)");
  SetAppTitle(FromSj(call) + QLatin1Char('-') + QString::fromLatin1(kProductName));
  if (!ClaimStation()) return;

  if (!OpenStation()) {
    station_->SetOwnCall({});
    PostClose();
    return;
  }
  setWindowTitle(QStringLiteral("%1  Ver%2 (%3)")
                     .arg(QString::fromLatin1(kProductName), QString::fromLatin1(kVersionNumber),
                          FromSj(call)));
  station_->MakeStartupCopy();
  timer_.start();
  status_->ShowCardCounter(station_->UnsentCardCount());
  cardCountStale_ = false;
  InstallIdleHandler(true);
  menu_->UpdateAllEnabling();  // the station's commands are open from now on
}

bool TZurozIin::AskOwnCall(std::string& call) {
  for (;;) {
    auto entered = prompter_->input(SJ("ｺｰﾙｻｲﾝ"), SJ("ｺｰﾙｻｲﾝ"), call);
    if (!entered) return false;
    if (!entered->empty()) {
      call = *entered;
      return true;
    }
    if (prompter_->message(MsgType::Confirmation, MsgButtons::CancelRetry,
                           SJ("自分のｺｰﾙｻｲﾝが入力されていません。")) != Answer::Retry)
      return false;
  }
}

// One running copy per call sign: a second start brings the first copy forward and ends
// without writing anything.
bool TZurozIin::ClaimStation() {
  if (instance_->Claim(AppTitle())) return true;
  station_->SetOwnCall({});
  PostClose();
  return false;
}

// The station's files in the start-up order, the start sound, then the window layout.
bool TZurozIin::OpenStation() {
  if (!station_->Open()) return false;
  sounds_->play(SoundStart);
  RestoreLayout(station_->SettingsFile());
  return true;
}

// The main window's bounds, state and font from "Main", then the child windows that were
// open at the last exit, and the log list.
void TZurozIin::RestoreLayout(const ProfileFile& ini) {
  WindowBounds bounds = BoundsOf(this);
  ReadPosition(ini, kMain, bounds);
  if (bounds.Width > 0 && bounds.Height > 0) {
    move(bounds.Left, bounds.Top);
    resize(bounds.Width, bounds.Height);
  }
  const WindowState state = ReadWindowState(ini, kMain, WindowState::Normal);
  ReadFont(ini, kMain, mainFont_);
  setFont(ToQFont(mainFont_));
  if (state == WindowState::Maximized) showMaximized();
  if (state == WindowState::Minimized) showMinimized();

  for (const auto& c : kChildSections) {
    ChildSlot& slot = children_[static_cast<std::size_t>(c.kind)];
    if (!slot.make || !ReadCreate(ini, text::Utf8ToCp932(c.section))) continue;
    if (TMyForm* form = ShowChild(c.kind)) {
      const WindowState childState =
          ReadWindowState(ini, text::Utf8ToCp932(c.section), WindowState::Normal);
      if (childState == WindowState::Maximized) form->SubWindow()->showMaximized();
      if (childState == WindowState::Minimized) form->SubWindow()->showMinimized();
    }
  }
  for (ChildWindow kind : {ChildWindow::SearchView, ChildWindow::WkdCfmView})
    if (Child(kind)) ShowChild(kind);
  ShowChild(ChildWindow::LogView);
}

// At exit: the sections the main window keeps in the settings file.
void TZurozIin::WriteLayout(ProfileFile& ini) {
  ini.EraseSection("Wkd/Cfm");
  station_->ColumnOrder().Write(ini);
  const WindowState state = isMinimized()   ? WindowState::Minimized
                            : isMaximized() ? WindowState::Maximized
                                            : WindowState::Normal;
  showNormal();
  WritePosition(ini, kMain, BoundsOf(this));
  WriteWindowState(ini, kMain, state);
  WriteFont(ini, kMain, mainFont_);
  for (const char* section : {"LogView", "WkdCfmView", "SearchView", "メモ表示"}) {
    bool exists = false;
    for (const ChildSlot& slot : children_)
      if (std::string_view(slot.section) == section) exists = slot.window != nullptr;
    WriteCreate(ini, text::Utf8ToCp932(section), exists);
  }
}

// The child windows store their own placement as they go, after the settings are saved.
void TZurozIin::StoreChildPlacements() {
  for (QMdiSubWindow* sub : mdi_->subWindowList())
    if (auto* form = qobject_cast<TMyForm*>(sub->widget())) form->StorePlacement();
}

void TZurozIin::InstallIdleHandler(bool install) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || install == idleInstalled_) return;
  idleInstalled_ = install;
  if (install) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (!inIdle_) IdleWork();
    });
  } else {
    disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, nullptr);
  }
}

void TZurozIin::TimerTick() {
  cardCountStale_ = true;
  const int interval = AutoSaveInterval();
  if (interval > 0 && interval >= autoSaveCount_) ++autoSaveCount_;
}

// Runs whenever the event queue has become empty.
void TZurozIin::IdleWork() {
  if (!station_->HasLog()) return;
  TLog& log = station_->Log();
  inIdle_ = true;
  // The counter is recounted when the log changed since the last count (a notice or a timer
  // tick), so that a million records are not counted at every mouse move.
  if (log.Modified() && cardCountStale_) {
    status_->ShowCardCounter(station_->UnsentCardCount());
    cardCountStale_ = false;
  }
  soundQueue_->PlayPendingSound();
  const int interval = AutoSaveInterval();
  const bool optionsOpen = options_->isVisible();
  const bool entryHolds = entryForm_ && !entryCommitted_;
  if (autoSaveCount_ > interval && interval > 0 && !optionsOpen && !entryHolds &&
      log.Modified()) {
    entryCommitted_ = false;
    autoSaveCount_ = 0;
    station_->SaveLog(true);
  }
  inIdle_ = false;
}

void TZurozIin::closeEvent(QCloseEvent* event) {
  if (closed_ || CloseQuery()) {
    closed_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

bool TZurozIin::CloseQuery() {
  if (station_->OwnCall().empty() || !station_->HasLog()) return true;
  // A layout being designed is not lost silently: its designer asks first.
  if (!views_->LayoutDesigners().QueryCloseAll()) return false;
  if (prompter_->message(MsgType::Confirmation, MsgButtons::YesNo,
                         SJ("ZOROVEを終了しますか？")) != Answer::Yes)
    return false;
  sounds_->play(SoundEnd);
  currentItem_ = nullptr;
  if (help_) help_->Close();

  // The log first: when it cannot be written the program stays open with the log in memory,
  // so that the operator can make room or save elsewhere; nothing else is written then.
  if (!station_->SaveLog(true)) return false;
  InstallIdleHandler(false);
  timer_.stop();
  station_->SaveAtClose([this](ProfileFile& ini) { WriteLayout(ini); });
  StoreChildPlacements();
  return true;
}

}  // namespace zurozi::ui
