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
#include "app/LogAbout.h"
#include "app/MainMenu.h"
#include "app/MainStatusBar.h"
#include "app/MsgDlgs.h"
#include "app/QtPrompter.h"
#include "app/StationFiles.h"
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
#include "settings/ui/MyForm.h"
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
  soundQueue_ = std::make_unique<EventSoundQueue>(settings_.SoundFiles, *player_);
  sounds_ = context_.sounds ? context_.sounds : soundQueue_.get();
  if (context_.programDir.isEmpty()) context_.programDir = QCoreApplication::applicationDirPath();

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
  calculator_ = new TCalcGridDlg(settings_.Grid, this);
  options_ = new TOptionsDlg(settings_, *sounds_, *calculator_, this);
  options_->SetHelpRequest([this](int context) { ShowHelp(context); });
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

int TZurozIin::AutoSaveInterval() const { return settings_.AutoSaveInt; }

std::vector<std::string> TZurozIin::BackupFolders() const {
  std::vector<std::string> folders;
  for (const std::string* f : {&settings_.Backup1, &settings_.Backup2, &settings_.Backup3})
    folders.push_back(text::Cp932ToUtf8(*f));
  return folders;
}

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
  Help().ShowContext(context);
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
  startDir_ = context_.startDir.isEmpty() ? QDir::currentPath() : context_.startDir;

  if (ownCall_.empty()) {
    about_->exec();
    if (!AskOwnCall()) ownCall_.clear();
  }
  ownCall_ = text::UpperAscii(text::KanaKeyFix(ownCall_));
  if (ownCall_.empty() || !IsUsableCallSign(ownCall_)) {
    if (!ownCall_.empty())
      prompter_->message(MsgType::Error, MsgButtons::Ok, CallSignRefused(ownCall_));
    ownCall_.clear();
    PostClose();
    return;
  }
  SetAppTitle(FromSj(ownCall_) + QLatin1Char('-') + QString::fromLatin1(kProductName));
  if (!ClaimStation()) return;

  started_ = true;
  if (!OpenStationFiles()) {
    ownCall_.clear();
    PostClose();
    return;
  }
  setWindowTitle(QStringLiteral("REZEZA98  Ver1.3.001 (%1)").arg(FromSj(ownCall_)));
  MakeStartupCopy();
  timer_.start();
  status_->ShowCardCounter(UnsentCardCount());
  cardCountStale_ = false;
  InstallIdleHandler(true);
  menu_->UpdateAllEnabling();  // the station's commands are open from now on
}

bool TZurozIin::AskOwnCall() {
  for (;;) {
    auto entered = prompter_->input(SJ("ｺｰﾙｻｲﾝ"), SJ("ｺｰﾙｻｲﾝ"), ownCall_);
    if (!entered) return false;
    if (!entered->empty()) {
      ownCall_ = *entered;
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
  ownCall_.clear();
  PostClose();
  return false;
}

bool TZurozIin::OpenStationFiles() {
  logPath_ = QDir(startDir_).absoluteFilePath(FromPath(StationFileName(ownCall_, ".RVK")));
  iniPath_ = QDir(startDir_).absoluteFilePath(FromPath(StationFileName(ownCall_, ".INI")));

  log_ = std::make_unique<TLog>(*gauge_, *prompter_);
  if (log_->Load(ToPath(logPath_)) == TLog::LoadResult::Quit) return false;

  // The settings file is read once; a file that exists but cannot be read ends the start,
  // so that the settings are never written over with defaults.
  std::unique_ptr<ProfileFile> ini;
  try {
    ini = std::make_unique<ProfileFile>(ToPath(iniPath_));
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
    return false;
  }
  settings_.LoadSettings(*ini);
  OpenPlaceLists();

  sounds_->play(SoundStart);
  columnOrder_.Read(*ini);
  RestoreLayout(*ini);
  return true;
}

// A file beside the program: the program's name with another extension, or a fixed name.
QString TZurozIin::ProgramFile(const char* name) const {
  return QDir(context_.programDir).filePath(QString::fromLatin1(name));
}

// The place-name list (a fresh master list with the old marks taken over when the master
// changed), then the user list when its text file lies beside the program.
void TZurozIin::OpenPlaceLists() {
  const ListServices services{*gauge_, *prompter_, *wait_};
  placeList_ = std::make_unique<TJccList>(SJ("地名ﾘｽﾄ"), ToPath(ProgramFile("ZurozI.JCD")),
                                          services);
  try {
    OpenStationPlaceList(*placeList_,
                         ToPath(QDir(startDir_).filePath(FromPath(StationFileName(ownCall_, ".JCD")))),
                         ToPath(QDir(startDir_).filePath(FromPath(StationFileName(ownCall_, ".$$$")))));
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
  marks_ = std::make_unique<PlaceMarks>(
      *placeList_, *gauge_,
      ModeLists{settings_.EditCW, settings_.EditSSB, settings_.EditAM, settings_.EditFM,
                settings_.EditRTTY, settings_.EditSSTV});
  const QString userText = ProgramFile("KOTAN.USR");
  if (!QFileInfo::exists(userText)) return;
  userList_ = std::make_unique<TUserList>(ToPath(userText), SJ("ﾕｰｻﾞｰﾘｽﾄ"),
                                          ToPath(ProgramFile("ZurozI.LUS")), services, *status_,
                                          *sounds_);
  try {
    userList_->LoadIndex();
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
}

// At exit: the station's place-name file (and the master when the maintenance changed the
// list), then the user list's index.
void TZurozIin::SavePlaceLists() {
  try {
    placeList_->SaveToFile(
        ToPath(QDir(startDir_).filePath(FromPath(StationFileName(ownCall_, ".JCD")))));
    if (placeList_->MasterDirty) placeList_->SaveToFile(placeList_->MasterPath());
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
  if (!userList_) return;
  try {
    userList_->SaveIndex();
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
  userList_.reset();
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
  columnOrder_.Write(ini);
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

void TZurozIin::MakeStartupCopy() {
  try {
    zurozi::MakeStartupCopy(*log_);
  } catch (const ZError& e) {
    // The log stays in memory and marked modified: the auto-save and the exit try again.
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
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

int TZurozIin::UnsentCardCount() const {
  if (!log_) return 0;
  int count = 0;
  for (std::size_t i = 0, n = log_->Count(); i < n; ++i) {
    const TLogItem* item = log_->Get(i);
    if (item->QslRoute != RouteNoQsl && (item->QslFlags & (QslSent | QslDeleted)) == 0) ++count;
  }
  return count;
}

// Runs whenever the event queue has become empty.
void TZurozIin::IdleWork() {
  if (!log_) return;
  inIdle_ = true;
  // The counter is recounted when the log changed since the last count (a notice or a timer
  // tick), so that a million records are not counted at every mouse move.
  if (log_->Modified() && cardCountStale_) {
    status_->ShowCardCounter(UnsentCardCount());
    cardCountStale_ = false;
  }
  soundQueue_->PlayPendingSound();
  const int interval = AutoSaveInterval();
  const bool optionsOpen = options_->isVisible();
  const bool entryHolds = entryForm_ && !entryCommitted_;
  if (autoSaveCount_ > interval && interval > 0 && !optionsOpen && !entryHolds &&
      log_->Modified()) {
    entryCommitted_ = false;
    autoSaveCount_ = 0;
    SaveLogReporting(true);
  }
  inIdle_ = false;
}

bool TZurozIin::SaveLogReporting(bool withProgress) {
  try {
    return log_->Save(withProgress);
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
    return false;
  }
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
  if (ownCall_.empty() || !log_) return true;
  if (prompter_->message(MsgType::Confirmation, MsgButtons::YesNo,
                         SJ("ZOROVEを終了しますか？")) != Answer::Yes)
    return false;
  sounds_->play(SoundEnd);
  currentItem_ = nullptr;
  if (help_) help_->Close();

  // The log first: when it cannot be written the program stays open with the log in memory,
  // so that the operator can make room or save elsewhere; nothing else is written then.
  if (!SaveLogReporting(true)) return false;
  InstallIdleHandler(false);
  timer_.stop();

  std::unique_ptr<ProfileFile> ini;
  try {
    ini = std::make_unique<ProfileFile>(ToPath(iniPath_));
    WriteLayout(*ini);
  } catch (const ZError& e) {
    prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
  }
  SavePlaceLists();
  for (const std::string& folder : BackupFolders()) log_->Backup(folder);
  if (ini) {
    try {
      settings_.SaveSettings(*ini);
      ini->UpdateFile();
    } catch (const ZError& e) {
      prompter_->message(MsgType::Error, MsgButtons::Ok, e.Message());
    }
  }
  StoreChildPlacements();
  return true;
}

}  // namespace zurozi::ui
