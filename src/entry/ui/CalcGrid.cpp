/*
 * A dialog for longitude and latitude as a hemisphere choice plus degrees, minutes and seconds,
 * bound to a GridLocatorInput held by the caller. showEvent loads those values into the widgets
 * each time the dialog opens. Accepting copies the widgets back through Store, while Cancel leaves
 * the caller's values as they were. CalcLocator works from the current widgets, so it can be used
 * before OK without changing the stored values.
 */
#include "entry/ui/CalcGrid.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

namespace {

QSpinBox* Spin(QWidget* parent, const char* name, int max) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  // The lower bound is 0, since east/west and north/south come from the radio buttons, not from a
  // sign.
  spin->setRange(0, max);
  spin->setAlignment(Qt::AlignRight);
  return spin;
}

// A radio group of two columns.
QGroupBox* TwoChoices(QWidget* parent, const char* name, QRadioButton*& first,
                      const QString& firstCaption, QRadioButton*& second,
                      const QString& secondCaption) {
  // The buttons are handed back through the reference parameters. Sharing the group box as parent
  // makes them exclusive without a QButtonGroup.
  auto* group = new QGroupBox(parent);
  group->setObjectName(QString::fromLatin1(name));
  auto* row = new QHBoxLayout(group);
  first = new QRadioButton(firstCaption, group);
  second = new QRadioButton(secondCaption, group);
  row->addWidget(first);
  row->addWidget(second);
  return group;
}

}  // namespace

TCalcGridDlg::TCalcGridDlg(GridLocatorInput& values, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      values_(values) {
  setObjectName(QStringLiteral("CalcGridDlg"));
  setWindowTitle(QStringLiteral("緯度・経度"));
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("度"), this), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(QStringLiteral("分"), this), 0, 2, Qt::AlignCenter);
  grid->addWidget(new QLabel(QStringLiteral("秒"), this), 0, 3, Qt::AlignCenter);

  // Row 1 is longitude (degrees up to 179), and row 2 is latitude (degrees up to 89).
  grid->addWidget(TwoChoices(this, "E_W", East, QStringLiteral("東経(&E)"), West,
                             QStringLiteral("西経(&W)")), 1, 0);
  Deg_K = Spin(this, "Deg_K", 179);
  Min_K = Spin(this, "Min_K", 59);
  Sec_K = Spin(this, "Sec_K", 59);
  grid->addWidget(Deg_K, 1, 1);
  grid->addWidget(Min_K, 1, 2);
  grid->addWidget(Sec_K, 1, 3);

  grid->addWidget(TwoChoices(this, "S_N", North, QStringLiteral("北緯(&N)"), South,
                             QStringLiteral("南緯(&S)")), 2, 0);
  Deg_I = Spin(this, "Deg_I", 89);
  Min_I = Spin(this, "Min_I", 59);
  Sec_I = Spin(this, "Sec_I", 59);
  grid->addWidget(Deg_I, 2, 1);
  grid->addWidget(Min_I, 2, 2);
  grid->addWidget(Sec_I, 2, 3);
  outer->addLayout(grid);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttons);
  // Store is tied to accepted, so values_ changes only on OK.
  connect(this, &QDialog::accepted, this, &TCalcGridDlg::Store);

  // Only this chain is set: longitude degrees, then minutes, then seconds, then the north button.
  setTabOrder(Deg_K, Min_K);
  setTabOrder(Min_K, Sec_K);
  setTabOrder(Sec_K, North);
  new DialogKeyFilter(this, ok, cancel);
  // The dialog takes its layout's size and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TCalcGridDlg::showEvent(QShowEvent* event) {
  const GridLocatorInput& v = values_;
  (v.E_W == 0 ? East : West)->setChecked(true);
  (v.S_N == 0 ? North : South)->setChecked(true);
  // QSpinBox clamps values outside its range, for example 200 degrees of longitude shows as 179.
  Deg_K->setValue(v.Deg_K);
  Min_K->setValue(v.Min_K);
  Sec_K->setValue(v.Sec_K);
  Deg_I->setValue(v.Deg_I);
  Min_I->setValue(v.Min_I);
  Sec_I->setValue(v.Sec_I);
  // Focus is set after the base showEvent, so the first degrees field starts selected and ready to
  // overtype.
  QDialog::showEvent(event);
  Deg_K->setFocus();
  Deg_K->selectAll();
}

GridLocatorInput TCalcGridDlg::Current() const {
  GridLocatorInput v;
  // A hemisphere is read as 1 only when West or South is checked. After showEvent one of each pair
  // is always checked.
  v.E_W = West->isChecked() ? 1 : 0;
  v.Deg_K = Deg_K->value();
  v.Min_K = Min_K->value();
  v.Sec_K = Sec_K->value();
  v.S_N = South->isChecked() ? 1 : 0;
  v.Deg_I = Deg_I->value();
  v.Min_I = Min_I->value();
  v.Sec_I = Sec_I->value();
  return v;
}

void TCalcGridDlg::Store() { values_ = Current(); }

// Uses the widget values, not values_, so the locator reflects edits that have not yet been
// stored.
std::string TCalcGridDlg::CalcLocator() const { return zurozi::CalcLocator(Current()); }

}  // namespace zurozi::ui
