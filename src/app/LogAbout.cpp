/*
 * Builds the About box once. The 48-pixel icon spans the six text rows on the left, the product
 * name is set 6 points larger and bold, and a centered OK button accepts. The version line is
 * filled in and the box centered each time it is shown, so VersionText is empty until the first
 * show.
 */
#include "app/LogAbout.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppIcon.h"
#include "common/Version.h"
#include "widgets/CenterOnScreen.h"

namespace zurozi::ui {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      version_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("ZUROZIのﾊﾞｰｼﾞｮﾝ情報"));
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(AppIconPixmap(48));
  icon->setAlignment(Qt::AlignTop);
  grid->addWidget(icon, 0, 0, 6, 1);

  auto* product = new QLabel(QStringLiteral("REZEZA98"), this);
  QFont big = product->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  product->setFont(big);
  grid->addWidget(product, 0, 1);
  grid->addWidget(version_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Copyright (C) REZEZA98 開発グループ"), this), 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("アマチュア無線局のための交信記録簿"), this), 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("ご意見・不具合は開発グループまで"), this), 4, 1);
  grid->addWidget(new QLabel(QStringLiteral("README に使い方があります"), this), 5, 1);
  grid->setHorizontalSpacing(16);
  outer->addLayout(grid);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  outer->addWidget(buttons, 0, Qt::AlignHCenter);
  // The box takes the size its layout asks for and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TAboutBox::VersionText() const { return version_->text(); }

void TAboutBox::showEvent(QShowEvent* event) {
  version_->setText(QStringLiteral("Version ") + QString::fromLatin1(kVersionNumber));
  CenterOnScreen(this);
  QDialog::showEvent(event);
}

}  // namespace zurozi::ui
