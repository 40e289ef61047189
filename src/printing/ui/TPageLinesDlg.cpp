/*
 * The lines-per-sheet dialog is a spin box with OK and Cancel under the common dialog key filter.
 * Execute resets the spin box's maximum and value on each use, then returns the confirmed number.
 */
#include "printing/ui/TPageLinesDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

TPageLinesDlg::TPageLinesDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("印刷行数"));
  Label_PageLine = new QLabel(QString::fromUtf8("印刷行数"), this);
  PageLine = new QSpinBox(this);
  // The maximum of 100 is provisional, because Execute replaces it on every use.
  PageLine->setRange(1, 100);
  Label_PageLine->setBuddy(PageLine);
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  for (QPushButton* button : {OkBtn, CancelBtn}) button->setAutoDefault(false);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label_PageLine, 0, 0);
  grid->addWidget(PageLine, 0, 1);
  grid->addWidget(OkBtn, 1, 0);
  grid->addWidget(CancelBtn, 1, 1);
  new DialogKeyFilter(this, OkBtn, CancelBtn);
}

std::optional<int> TPageLinesDlg::Execute(int lines, int most) {
  // A "most" below 1 is treated as 1, so the spin box always has a valid range.
  PageLine->setMaximum(std::max(1, most));
  PageLine->setValue(std::clamp(lines, 1, std::max(1, most)));
  PageLine->setFocus();
  // Selecting all lets a typed number replace the old one.
  PageLine->selectAll();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return PageLine->value();
}

}  // namespace zurozi::ui
