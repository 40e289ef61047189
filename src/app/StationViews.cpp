#include "app/StationViews.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "common/Interaction.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/ui/TWkdCfmView.h"
#include "text/Cp932Convert.h"
#include "views/RecordFlagToggle.h"
#include "views/TLogView.h"

namespace zurozi {

StationViews::StationViews(QMdiArea* area, Station station, QObject* parent)
    : QObject(parent), area_(area), s_(station) {
  connect(area_, &QMdiArea::subWindowActivated, this, &StationViews::OnActivated);
}

StationViews::~StationViews() {
  if (tally_) s_.marks.SetNotes(nullptr);
}

QMdiSubWindow* StationViews::AddChild(QWidget* view) {
  QMdiSubWindow* window = area_->addSubWindow(view);
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

TLogView& StationViews::ShowLogView() {
  if (!logView_) {
    auto* view = new TLogView(s_.log, s_.order);
    view->SetMarkQso([this](const TLogItem& r) { s_.marks.MarkQso(r); });
    view->KeepPlaceIn(s_.settings);
    connect(view, &TLogView::CurrentRecordChanged, this, &StationViews::CurrentItemChanged);
    connect(view, &TLogView::OpenRecord, this, &StationViews::OpenRecord);
    connect(view, &TLogView::ColumnOrderChanged, this, &StationViews::RecordChanged);
    connect(view, &TLogView::PopupRequested, this, [this, view](QPoint at) {
      if (auto* window = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
        area_->setActiveSubWindow(window);
      if (popup_) popup_->exec(at);
    });
    // The current record goes with the view.
    connect(view, &QObject::destroyed, this, [this] { emit CurrentItemChanged(nullptr); });
    AddChild(view);
    logView_ = view;
  }
  QWidget* window = logView_->parentWidget();
  window->show();
  area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
  return *logView_;
}

TWkdCfmView& StationViews::ShowTally() {
  if (!tally_) {
    auto* view = new TWkdCfmView(s_.waitBox);
    view->KeepPlaceIn(s_.settings);
    AddChild(view);
    s_.marks.SetNotes(view);
    connect(view, &QObject::destroyed, this, [this] { s_.marks.SetNotes(nullptr); });
    tally_ = view;
  }
  QWidget* window = tally_->parentWidget();
  window->show();
  area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
  return *tally_;
}

bool StationViews::LogViewActive() const {
  QMdiSubWindow* active = area_->activeSubWindow();
  return logView_ && active && active->widget() == logView_;
}

bool StationViews::RecordViewActive() const { return LogViewActive(); }

void StationViews::JumpToNumber() {
  if (logView_) logView_->JumpToNumber(s_.prompter);
}
void StationViews::JumpToTop() {
  if (logView_) logView_->JumpToTop();
}
void StationViews::JumpToEnd() {
  if (logView_) logView_->JumpToEnd();
}

void StationViews::ToggleFlag(int tag) {
  if (!RecordViewActive() || FlagBitOfTag(tag) == 0) return;
  if (logView_->ToggleFlag(FlagBitOfTag(tag))) emit RecordChanged();
}

void StationViews::CountWkdCfm() { ShowTally().Recount(s_.places); }

void StationViews::ResearchWkdCfm() {
  if (s_.prompter.message(MsgType::Confirmation, MsgButtons::OkCancel, SJ("Wkd/Cfmの調査を実行")) !=
      Answer::Ok)
    return;
  s_.marks.Research(s_.log);
  CountWkdCfm();
  s_.sounds.play(kResearchSound);
}

void StationViews::OnActivated(QMdiSubWindow* window) {
  // The current cell is lit only in the active window; the active view's record is current.
  if (logView_) logView_->SetActive(window && window->widget() == logView_);
  if (tally_) tally_->SetActive(window && window->widget() == tally_);
}

}  // namespace zurozi
