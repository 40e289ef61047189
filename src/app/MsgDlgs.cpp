/*
 * Builds the wait box as a fixed-size titled dialog with no buttons and one centred text panel.
 * Show sets the caption and text, widens the box for long text, centres it and paints it at once.
 * The core's show and hide map onto it.
 */
#include "app/MsgDlgs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppTitle.h"
#include "widgets/CenterOnScreen.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {
constexpr int kPanelWidth = 280;
constexpr int kPanelHeight = 48;
constexpr int kMargin = 8;
}  // namespace

TMsgDlg::TMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      panel_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  panel_->setAlignment(Qt::AlignCenter);
  panel_->setFrameShape(QFrame::NoFrame);
  panel_->setFixedSize(kPanelWidth, kPanelHeight);
  layout->addWidget(panel_);
  // The dialog is the panel plus a margin on each side: 280 + 16 by 48 + 16, that is 296 by 64.
  setFixedSize(kPanelWidth + 2 * kMargin, kPanelHeight + 2 * kMargin);
}

void TMsgDlg::Show(const QString& caption, const QString& text) {
  setWindowTitle(caption);
  panel_->setText(text);
  // The text width plus a margin on each side. For example, text 300 px wide needs 316, so the
  // panel becomes 316 and the dialog 332. A later, shorter text never narrows it again.
  const int needed = panel_->fontMetrics().horizontalAdvance(text) + 2 * kMargin;
  if (needed > panel_->width()) {
    panel_->setFixedWidth(needed);
    setFixedWidth(needed + 2 * kMargin);
  }
  CenterOnScreen(this);
  QDialog::show();
  panel_->repaint();
  // Paints and runs pending events now, so the box appears before the caller's long work begins;
  // clicks and keys are held back.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMsgDlg::show(const std::string& text) {
  Show(AppTitle(), FromSj(text));
}

void TMsgDlg::hide() { QDialog::hide(); }

QString TMsgDlg::Text() const { return panel_->text(); }

int TMsgDlg::PanelWidth() const { return panel_->width(); }

}  // namespace zurozi::ui
