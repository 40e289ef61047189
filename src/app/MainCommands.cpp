// The main window's menu commands that belong to the shell itself: save, exit, the window
// management of the View menu, the font, help and About. The commands of the other windows
// are attached by those windows' code.
#include <QFontDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/GaugeDlg.h"
#include "app/LogAbout.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "common/ZError.h"
#include "logstore/TLog.h"
#include "platform/HelpViewer.h"
#include "settings/ui/FontMapping.h"
#include "settings/ui/OptionsDlg.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

void TZurozIin::ConnectCommands() {
  MainMenu& m = *menu_;
  m.SetHandler(QStringLiteral("FileSave"), [this] { CommandSave(); });
  m.SetRule(QStringLiteral("FileSave"), [this] { return station_->HasLog(); });
  m.SetHandler(QStringLiteral("KotanExit"), [this] { close(); });

  const auto children = [this] { return HasChildren(); };
  const auto windowCommand = [&](const char* name, std::function<void()> run) {
    m.SetRule(QString::fromLatin1(name), children);
    m.SetHandler(QString::fromLatin1(name), std::move(run));
  };
  windowCommand("WindowNext", [this] { mdi_->activateNextSubWindow(); });
  windowCommand("WindowPred", [this] { mdi_->activatePreviousSubWindow(); });
  windowCommand("WindowZoom", [this] { ZoomActiveChild(); });
  windowCommand("WindowIconic", [this] {
    for (QMdiSubWindow* w : mdi_->subWindowList()) w->showMinimized();
  });
  windowCommand("WindowArrange", [this] { ArrangeIcons(); });
  windowCommand("WindowTile", [this] { mdi_->tileSubWindows(); });
  windowCommand("WindowCascade", [this] { mdi_->cascadeSubWindows(); });
  windowCommand("WindowClose", [this] { mdi_->closeActiveSubWindow(); });
  windowCommand("WindowCloseAll", [this] { CloseAllChildren(); });
  m.SetWindowList([this](QMenu* menu) { FillWindowList(menu); });

  m.SetHandler(QStringLiteral("OptionEnvs"), [this] { CommandOptions(); });
  m.SetRule(QStringLiteral("OptionEnvs"), [this] { return station_->HasLog(); });
  m.SetHandler(QStringLiteral("OptionFont"), [this] { CommandFont(); });
  const auto childCommand = [&](const char* name, ChildWindow kind) {
    m.SetHandler(QString::fromLatin1(name), [this, kind] { ShowChild(kind); });
    m.SetRule(QString::fromLatin1(name), [this, kind] {
      return station_->HasLog() && children_[static_cast<std::size_t>(kind)].make != nullptr;
    });
  };
  childCommand("MenuLogView", ChildWindow::LogView);
  childCommand("MenuMemoView", ChildWindow::MemoView);
  m.SetHandler(QStringLiteral("HelpContents"), [this] { OpenHelp(&HelpViewer::ShowContents); });
  m.SetHandler(QStringLiteral("HelpOnHelp"), [this] { OpenHelp(&HelpViewer::ShowHelpOnHelp); });
  m.SetHandler(QStringLiteral("About"), [this] { about_->exec(); });
  m.SetHelpRequest([this](int context) { ShowHelp(context); });

  // The enabled states follow the active child window at once, not only when a menu opens,
  // so that a shortcut never runs a command its menu would show disabled.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { menu_->UpdateAllEnabling(); });
  menu_->UpdateAllEnabling();
}

bool TZurozIin::HasChildren() const { return !mdi_->subWindowList().isEmpty(); }

void TZurozIin::CommandSave() {
  if (!station_->HasLog()) return;
  if (prompter_->message(MsgType::Confirmation, MsgButtons::OkCancel,
                         SJ("データをファイルに保存する。")) == Answer::Ok)
    station_->SaveLog(true);
}

// The options are edited live; a copy of them is put back unless the dialog ends with OK.
void TZurozIin::CommandOptions() {
  TSettings& settings = station_->Settings();
  TSettings saved;
  saved.Assign(settings);
  if (options_->exec() != QDialog::Accepted) settings.Assign(saved);
}

void TZurozIin::CommandFont() {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font(), this);
  if (!ok) return;
  setFont(chosen);
  mainFont_ = ToFontSpec(chosen, mainFont_.Color);
  Broadcast(Notice::FontChanged);
}

void TZurozIin::ZoomActiveChild() {
  QMdiSubWindow* active = mdi_->activeSubWindow();
  if (!active) return;
  if (active->isMaximized() || active->isMinimized())
    active->showNormal();
  else
    active->showMaximized();
}

// Lines the minimised child windows up along the bottom of the area, left to right.
void TZurozIin::ArrangeIcons() {
  int x = 0;
  const int bottom = mdi_->viewport()->height();
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isMinimized()) continue;
    if (x > 0 && x + w->width() > mdi_->viewport()->width()) x = 0;
    w->move(x, bottom - w->height());
    x += w->width();
  }
}

void TZurozIin::CloseAllChildren() {
  const QList<QMdiSubWindow*> children = mdi_->subWindowList(QMdiArea::CreationOrder);
  for (qsizetype i = children.size() - 1; i >= 0; --i) children[i]->close();
}

void TZurozIin::FillWindowList(QMenu* menu) {
  const QList<QMdiSubWindow*> children = mdi_->subWindowList(QMdiArea::CreationOrder);
  if (children.isEmpty()) return;
  menu->addSeparator();
  int n = 1;
  for (QMdiSubWindow* w : children) {
    QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(w->windowTitle()));
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
  }
}

}  // namespace zurozi::ui
