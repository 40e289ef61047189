/*
 * Builds the common frame of the small dialogs. The body layout on the left is for a derived
 * dialog's controls, and a column of OK, Cancel and Help buttons sits on the right. A key filter
 * handles the dialog keys, and each showing centres the dialog on the screen.
 */
#include "printing/ui/TMyDlgForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/CenterOnScreen.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

TMyDlgForm::TMyDlgForm(QWidget* parent) : QDialog(parent) {
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  HelpBtn = new QPushButton(QString::fromUtf8("ヘルプ"), this);
  // Auto-default is turned off so that Enter does not click a button, which leaves Enter to the
  // key filter.
  for (QPushButton* button : {OKBtn, CancelBtn, HelpBtn}) button->setAutoDefault(false);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this,
          [this] { emit HelpRequested(property("helpContext").toInt()); });
  body_ = new QVBoxLayout;
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  buttons->addStretch();
  auto* outer = new QHBoxLayout(this);
  // The stretch factor of 1 lets the body take any extra width, so the button column keeps its
  // size.
  outer->addLayout(body_, 1);
  outer->addLayout(buttons);
  new DialogKeyFilter(this, OKBtn, CancelBtn);
}

void TMyDlgForm::showEvent(QShowEvent* event) {
  CenterOnScreen(this);
  QDialog::showEvent(event);
}

}  // namespace zurozi::ui
