/*
 * The window of the Wkd/Cfm counts: a tab bar of mode classes above a DrawGrid whose cell texts
 * come from WkdCfmGridModel, which reads the tally this window owns. Tab changes, row drags,
 * Recount and the marking's notes each hand their change to the tally and then call Repaint, which
 * refreshes the model and both grid viewports. The settings section keeps the grid's place and the
 * tally's row order text. Notice 1024 hands the window's font to the grid, which is then laid out
 * again.
 */
#include "places/ui/TWkdCfmView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "places/ModeClass.h"
#include "places/ui/WkdCfmGridModel.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

// The tally is declared before model_ and so is built first; the model keeps a reference to it.
TWkdCfmView::TWkdCfmView(WaitBox& waitBox, QString iniPath, QWidget* parent)
    : TMyForm(QStringLiteral("WkdCfmView"), std::move(iniPath), parent), tally_(waitBox), model_(std::make_unique<WkdCfmGridModel>(tally_)) {
  setWindowTitle(QString::fromUtf8("Wkd/Cfm集計結果"));
  tabs_ = new QTabBar(this);
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setExpanding(false);
  tabs_->setDrawBase(true);
  // Tab index and mode class number are the same, which the currentChanged handler relies on when
  // it passes the index straight to the tally.
  for (int modeClass = 0; modeClass < kModeClassCount; ++modeClass)
    tabs_->addTab(QString::fromStdU16String(text::Cp932ToUtf16(ModeClassTab(modeClass))));
  grid_ = new DrawGrid(this);
  grid_->SetTextOffset(QPoint(2, 1));
  grid_->SetRowsMovable(true);
  grid_->SetGridModel(model_.get());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  layout->addWidget(tabs_);
  layout->addWidget(grid_);
  // Focus given to the window goes to the grid.
  setFocusProxy(grid_);

  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    tally_.SetModeClass(index);
    Repaint();
  });
  // The tabs never take the focus, so a click on one puts it back on the grid.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this] { grid_->setFocus(Qt::MouseFocusReason); });
  // The tally keeps the dragged row order, which WriteOwnKeys then saves under "順序".
  connect(grid_, &DrawGrid::RowMoved, this, [this](int from, int to) {
    tally_.MoveRow(from, to);
    Repaint();
  });
  LayOut();
}

TWkdCfmView::~TWkdCfmView() = default;

void TWkdCfmView::LayOut() {
  // Row height "Mg" + 2; the band column six "W" + 4, every other column twelve "W" + 4.
  const QFontMetrics metrics(grid_->font());
  const int w = metrics.horizontalAdvance(QLatin1Char('W'));
  grid_->SetRowHeight(metrics.height() + 2);
  grid_->SetColumnWidth(0, 6 * w + 4);
  for (int column = 1; column < WkdCfmTally::kColumns; ++column)
    grid_->SetColumnWidth(column, 12 * w + 4);
}

QSize TWkdCfmView::sizeHint() const {
  // Layout margins of 2 on each side, the grid frame on both sides and room for the vertical
  // scroll bar, plus every column; with "W" 8 pixels wide column 0 is 52 and each other column
  // 100.
  int width = 2 * 2 + grid_->frameWidth() * 2 + grid_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < WkdCfmTally::kColumns; ++column) width += grid_->ColumnWidth(column);
  // Each row is counted one pixel taller than RowHeight, under the tab bar, margins and frame.
  const int height = tabs_->sizeHint().height() + 2 * 2 + grid_->frameWidth() * 2 +
                     WkdCfmTally::kRows * (grid_->RowHeight() + 1);
  return {width, height};
}

void TWkdCfmView::Repaint() {
  model_->Repaint();
  grid_->viewport()->update();
  grid_->verticalHeader()->viewport()->update();
}

void TWkdCfmView::ReadOwnKeys(const ProfileFile& ini, const std::string& section) {
  grid_->ReadPlace(ini, section);
  // A missing key reads as an empty text, which the tally turns into the default order.
  tally_.SetRowOrderText(ini.ReadString(section, SJ("順序"), ""));
  Repaint();
}

void TWkdCfmView::WriteOwnKeys(ProfileFile& ini, const std::string& section) const {
  grid_->WritePlace(ini, section);
  ini.WriteString(section, SJ("順序"), tally_.RowOrderText());
}

void TWkdCfmView::Recount(const TJccList& list) {
  tally_.Recount(list);
  Repaint();
}

void TWkdCfmView::TakeFont(const QFont& font) {
  grid_->setFont(font);
  LayOut();
  Repaint();
}

void TWkdCfmView::SetActive(bool active) {
  grid_->SetHighlight(active);
  // Deactivation only drops the highlight; the focus moves only on activation.
  if (active) grid_->setFocus(Qt::ActiveWindowFocusReason);
}

void TWkdCfmView::NoteWorked(const std::string& number, int slot, int modeClass) {
  tally_.NoteWorked(number, slot, modeClass);
  Repaint();
}

void TWkdCfmView::NoteConfirmed(const std::string& number, int slot, int modeClass) {
  tally_.NoteConfirmed(number, slot, modeClass);
  Repaint();
}

// Minimising and restoring act on the parent that holds the view when there is one, else on the
// view itself.
QWidget* TWkdCfmView::Frame() { return parentWidget() ? parentWidget() : this; }

void TWkdCfmView::ResearchStarting() { Frame()->showMinimized(); }
void TWkdCfmView::ResearchFinished() { Frame()->showNormal(); }

bool TWkdCfmView::event(QEvent* event) {
  // The font notice is consumed here and not passed on; the font is the top-level window's.
  if (static_cast<int>(event->type()) == 1024) {
    TakeFont(window()->font());
    return true;
  }
  return TMyForm::event(event);
}

}  // namespace zurozi::ui
