/*
 * Shows a list of place entries either as a pick list or, after SetMaintenance is given a list, as
 * that list's maintenance form. Entries arrive as pairs through SetItems and live in
 * PlaceListBox's model. Add, edit, delete and move act on the model and then mark the list's
 * MasterDirty, with the entries edited through one reused TEditJccJcg. Header labels are placed
 * over the list's columns and placed again on each font change. Cancel sets MasterDirty back to
 * its value at opening, unless an entry was edited in place.
 */
#include "places/ui/TJccJcgLstForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Interaction.h"
#include "places/PlaceListLine.h"
#include "places/PlaceSortKey.h"
#include "places/ui/PlaceListBox.h"
#include "places/ui/TEditJccJcg.h"
#include "platform/QtText.h"
#include "text/Cp932Convert.h"
#include "widgets/CenterOnScreen.h"
#include "widgets/DialogButton.h"
#include "widgets/DialogKeyFilter.h"
#include "widgets/ItemDragMove.h"

namespace zurozi::ui {

TJccJcgLstForm::TJccJcgLstForm(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      prompter_(prompter), editor_(new TEditJccJcg(prompter, this)) {
  setObjectName(QStringLiteral("JccJcgLstForm"));
  setWindowTitle(QStringLiteral("地名一覧表"));
  ListBox1 = new PlaceListBox(this);

  auto* outer = new QVBoxLayout(this);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(0);
  // One label for each header line, named Label1, Label2 and so on.
  for (std::size_t i = 0; i < Header.size(); ++i) {
    Header[i] = new QLabel(FromSj(PlaceListHeader()[i]), this);
    Header[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Header[i]->setIndent(0);
    lines->addWidget(Header[i]);
  }
  header_ = new QHBoxLayout;
  header_->setSpacing(0);
  // A zero-width spacer held as item 0; PlaceHeader resizes it through itemAt(0), so it must stay
  // first in header_.
  header_->addSpacing(0);  // the indent over the number and name columns
  header_->addLayout(lines, 1);
  outer->addLayout(header_);
  outer->addWidget(ListBox1, 1);

  OKBtn = MakeDialogButton(this, "OKBtn", QStringLiteral("OK"));
  OKBtn->setDefault(true);
  CancelBtn = MakeDialogButton(this, "CancelBtn", QStringLiteral("ｷｬﾝｾﾙ"));
  HelpBtn = MakeDialogButton(this, "HelpBtn", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  AddBtn = MakeDialogButton(this, "AddBtn", QStringLiteral("追加(&A)"));
  EditBtn = MakeDialogButton(this, "EditBtn", QStringLiteral("編集(&E)"));
  UpBtn = MakeDialogButton(this, "UpBtn", QStringLiteral("↑(&U)"));
  DownBtn = MakeDialogButton(this, "DownBtn", QStringLiteral("↓(&N)"));
  DeleteBtn = MakeDialogButton(this, "DeleteBtn", QStringLiteral("削除(&D)"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {AddBtn, EditBtn, UpBtn, DownBtn, DeleteBtn}) {
    // The maintenance buttons stay hidden until SetMaintenance is given a list.
    b->setVisible(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  outer->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &TJccJcgLstForm::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { emit HelpRequested(HelpContext()); });
  connect(AddBtn, &QPushButton::clicked, this, &TJccJcgLstForm::AddEntry);
  connect(EditBtn, &QPushButton::clicked, this, &TJccJcgLstForm::EditEntry);
  connect(UpBtn, &QPushButton::clicked, this, &TJccJcgLstForm::MoveUp);
  connect(DownBtn, &QPushButton::clicked, this, &TJccJcgLstForm::MoveDown);
  connect(DeleteBtn, &QPushButton::clicked, this, &TJccJcgLstForm::DeleteEntry);
  connect(editor_, &TEditJccJcg::HelpRequested, this, &TJccJcgLstForm::HelpRequested);
  connect(ListBox1, &QListView::doubleClicked, this, [this] {
    // A double click picks the entry only in pick mode; in maintenance it does nothing.
    if (!MaintenanceMode()) accept();
  });
  // Insert and Delete act whichever control of the form has the focus, in maintenance mode
  // only: in a pick list a stray key must not touch the place-name list.
  insertKey_ = new QShortcut(QKeySequence(Qt::Key_Insert), this, this, &TJccJcgLstForm::AddEntry);
  deleteKey_ =
      new QShortcut(QKeySequence(Qt::Key_Delete), this, this, &TJccJcgLstForm::DeleteEntry);
  for (QShortcut* key : {insertKey_, deleteKey_}) {
    key->setContext(Qt::WidgetWithChildrenShortcut);
    key->setEnabled(false);
  }
  // The drag reports grid rows; MoveEntry checks them and the maintenance mode itself.
  drag_ = new ItemDragMove(ListBox1, [this](int from, int to) { MoveEntry(from, to); });
  drag_->SetEnabled(false);
  new DialogKeyFilter(this, OKBtn, CancelBtn);
  // Run once the list and its font exist, since the spacer width comes from the list's column
  // positions.
  PlaceHeader();
}

void TJccJcgLstForm::PlaceHeader() {
  // The header lines start over the list's column 37, so each "|" stands over its mark.
  const int left = ListBox1->TextLeft() + ListBox1->ColumnX(int(kPlaceLineHeaderColumn));
  // The labels take the list's font, so their characters are as wide as the list's.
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

const std::vector<TJccPair>& TJccJcgLstForm::Pairs() const { return ListBox1->Model().Pairs(); }

void TJccJcgLstForm::SetMaintenance(TJccList* list) {
  maintained_ = list;
  // Remembered so that Cancel can restore the flag as it was at opening.
  dirtyAtOpen_ = list && list->MasterDirty;
  edited_ = false;
  const bool on = list != nullptr;
  for (QPushButton* b : {AddBtn, EditBtn, UpBtn, DownBtn, DeleteBtn}) b->setVisible(on);
  for (QShortcut* key : {insertKey_, deleteKey_}) key->setEnabled(on);
  drag_->SetEnabled(on);
}

void TJccJcgLstForm::Changed() {
  // Assumes a maintained list; every caller returns early when maintained_ is null.
  maintained_->MasterDirty = true;
  TakeFocus();
}

void TJccJcgLstForm::TakeFocus() {
  // After the entry editor or a question the form is the active window again.
  activateWindow();
  ListBox1->setFocus();
}

void TJccJcgLstForm::AddEntry() {
  if (!maintained_) return;
  PlaceEntryFields fields;
  if (!editor_->Edit(fields)) {
    TakeFocus();
    return;
  }
  // A new place: never picked, no marks.
  auto entry = std::make_shared<TJccItem>();
  entry->SetNumber(fields.Number);
  entry->Reading = fields.Reading;
  entry->PlaceName = fields.PlaceName;
  entry->Prefixes = fields.Prefixes;
  // The new entry goes before the selected row, or at the end when nothing is selected.
  const int at = Selected() >= 0 ? Selected() : Count();
  ListBox1->Model().Insert(at, {PlaceSortKey(entry->Number), std::move(entry)});
  Select(at);
  Changed();
}

void TJccJcgLstForm::EditEntry() {
  if (!maintained_) return;
  const int row = Selected();
  TJccItem* entry = SelectedEntry();
  if (!entry) return;
  // The editor works on this copy, so on Cancel the entry itself is left untouched.
  PlaceEntryFields fields{entry->Number, entry->Reading, entry->PlaceName, entry->Prefixes};
  if (editor_->Edit(fields)) {
    entry->Reading = fields.Reading;
    entry->PlaceName = fields.PlaceName;
    entry->Prefixes = fields.Prefixes;
    // The entry is the list's own: its key, sort key and look-up change with it now.
    maintained_->Renumber(*entry, fields.Number);
    // row was taken before the modal editor ran and cannot change meanwhile, so it is still this
    // entry's row.
    ListBox1->Model().EntryChanged(row);
    edited_ = true;
    Changed();
    return;
  }
  TakeFocus();
}

void TJccJcgLstForm::DeleteEntry() {
  if (!maintained_) return;
  const int row = Selected();
  const TJccItem* entry = SelectedEntry();
  if (!entry) return;
  if (prompter_.message(MsgType::Confirmation, MsgButtons::OkCancel,
                        entry->PlaceName + SJ(" を削除します。")) != Answer::Ok) {
    TakeFocus();
    return;
  }
  ListBox1->Model().Remove(row);
  // Deleting row 4 of five selects the new last row 3; deleting the only row gives -1, which
  // clears the selection.
  Select(std::min(row, Count() - 1));
  Changed();
}

void TJccJcgLstForm::MoveEntry(int from, int to) {
  // MoveUp on row 0 gives to -1 and nothing selected gives from -1; both are ignored here, as are
  // equal rows.
  if (!maintained_ || from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
    return;
  ListBox1->Model().Move(from, to);
  Select(to);
  Changed();
}

void TJccJcgLstForm::MoveUp() { MoveEntry(Selected(), Selected() - 1); }

void TJccJcgLstForm::MoveDown() {
  if (Selected() >= 0) MoveEntry(Selected(), Selected() + 1);
}

void TJccJcgLstForm::reject() {
  // Adds, deletes and moves touch only the model's pairs, but an edit has already changed the
  // shared entry through Renumber, so an edit keeps the list dirty.
  if (maintained_) maintained_->MasterDirty = dirtyAtOpen_ || edited_;
  QDialog::reject();
}

void TJccJcgLstForm::Select(int row) {
  // Any row out of range, -1 included, clears the current index.
  if (row < 0 || row >= Count()) {
    ListBox1->setCurrentIndex({});
    return;
  }
  const QModelIndex index = ListBox1->Model().index(row);
  ListBox1->setCurrentIndex(index);
  // The chosen row is centred, so a row just moved or added stays in view.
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
  // On reopening, the row left current last time is scrolled back into view.
  if (Selected() >= 0) ListBox1->scrollTo(ListBox1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

}  // namespace zurozi::ui
