#include "places/ui/TJccJcgLstForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "places/PlaceListLine.h"
#include "places/ui/PlaceListBox.h"
#include "platform/QtText.h"
#include "widgets/CenterOnScreen.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

TJccJcgLstForm::TJccJcgLstForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("JccJcgLstForm"));
  setWindowTitle(QStringLiteral("地名一覧表"));
  ListBox1 = new PlaceListBox(this);

  auto* outer = new QVBoxLayout(this);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(0);
  for (std::size_t i = 0; i < Header.size(); ++i) {
    Header[i] = new QLabel(FromSj(PlaceListHeader()[i]), this);
    Header[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Header[i]->setIndent(0);
    lines->addWidget(Header[i]);
  }
  header_ = new QHBoxLayout;
  header_->setSpacing(0);
  header_->addSpacing(0);  // the indent over the number and name columns
  header_->addLayout(lines, 1);
  outer->addLayout(header_);
  outer->addWidget(ListBox1, 1);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { emit HelpRequested(HelpContext()); });
  connect(ListBox1, &QListView::doubleClicked, this, &QDialog::accept);
  new DialogKeyFilter(this, OKBtn, CancelBtn);
  PlaceHeader();
}

void TJccJcgLstForm::PlaceHeader() {
  // The header lines start over the list's column 37, so each "|" stands over its mark.
  const int left = ListBox1->TextLeft() + ListBox1->ColumnX(int(kPlaceLineHeaderColumn));
  for (QLabel* label : Header) label->setFont(ListBox1->font());
  header_->itemAt(0)->spacerItem()->changeSize(left, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  header_->invalidate();
}

void TJccJcgLstForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::FontChange) PlaceHeader();
}

void TJccJcgLstForm::SetItems(std::vector<TJccPair> pairs) {
  ListBox1->Model().SetPairs(std::move(pairs));
}

void TJccJcgLstForm::Clear() { ListBox1->Model().SetPairs({}); }

int TJccJcgLstForm::Count() const { return ListBox1->Model().rowCount(); }

void TJccJcgLstForm::Select(int row) {
  if (row < 0 || row >= Count()) {
    ListBox1->setCurrentIndex({});
    return;
  }
  const QModelIndex index = ListBox1->Model().index(row);
  ListBox1->setCurrentIndex(index);
  ListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int TJccJcgLstForm::Selected() const {
  const QModelIndex index = ListBox1->currentIndex();
  return index.isValid() ? index.row() : -1;
}

TJccItem* TJccJcgLstForm::SelectedEntry() const { return ListBox1->Model().Entry(Selected()); }

void TJccJcgLstForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
  ListBox1->setFocus();
  if (Selected() >= 0) ListBox1->scrollTo(ListBox1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

}  // namespace zurozi::ui
