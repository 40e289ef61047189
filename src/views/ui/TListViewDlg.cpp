/*
 * A list dialog with two uses, chosen by SetUse. In edit mode it changes a list of CP932 strings
 * through the Prompter's input box: add, copy, edit, delete and reorder. In reorder-only mode it
 * rearranges numbered captions; Edit becomes a restore-default button, and each item carries its
 * number in Qt::UserRole. EditItems or EditOrder fills the list. After the dialog closes, Items,
 * Selected or Order read the result back. Texts enter through FromSj and leave through ToSj.
 */
#include "views/ui/TListViewDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "common/Interaction.h"
#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"
#include "widgets/CenterOnScreen.h"
#include "widgets/DialogButton.h"
#include "widgets/DialogKeyFilter.h"
#include "widgets/ItemDragMove.h"

namespace zurozi::ui {

TListViewDlg::TListViewDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompter_(prompter) {
  setObjectName(QStringLiteral("ListViewDlg"));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Room for the longest item, 40 half-width characters.
  ListBox1->setMinimumSize(ListBox1->fontMetrics().horizontalAdvance(QString(kLongestItem, u'0')) +
                               ListBox1->verticalScrollBar()->sizeHint().width() + 8,
                           ListBox1->fontMetrics().height() * 14);

  AddBtn = MakeDialogButton(this, "AddBtn", QStringLiteral("追加(&A)"));
  EditBtn = MakeDialogButton(this, "EditBtn", QStringLiteral("編集(&E)"));
  DeleteBtn = MakeDialogButton(this, "DeleteBtn", QStringLiteral("削除(&D)"));
  UpBtn = MakeDialogButton(this, "UpBtn", QStringLiteral("↑(&P)"));
  DownBtn = MakeDialogButton(this, "DownBtn", QStringLiteral("↓(&N)"));
  CopyBtn = MakeDialogButton(this, "CopyBtn", QStringLiteral("複写(&C)"));
  OKBtn = MakeDialogButton(this, "OKBtn", QStringLiteral("OK"));
  // OK is the default button, and the key filter below also handles Enter.
  OKBtn->setDefault(true);
  CancelBtn = MakeDialogButton(this, "CancelBtn", QStringLiteral("ｷｬﾝｾﾙ"));
  HelpBtn = MakeDialogButton(this, "HelpBtn", QStringLiteral("ﾍﾙﾌﾟ(&H)"));

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {AddBtn, EditBtn, DeleteBtn, UpBtn, DownBtn, CopyBtn})
    buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  auto* outer = new QHBoxLayout(this);
  outer->addWidget(ListBox1, 1);
  outer->addLayout(buttons);

  connect(AddBtn, &QPushButton::clicked, this, &TListViewDlg::AddItem);
  connect(EditBtn, &QPushButton::clicked, this, [this] {
    // One button does two jobs: it restores the default order in reorder-only mode and edits the
    // item otherwise.
    if (reorderOnly_)
      RestoreDefaultOrder();
    else
      EditItem();
  });
  connect(DeleteBtn, &QPushButton::clicked, this, &TListViewDlg::DeleteItem);
  connect(UpBtn, &QPushButton::clicked, this, &TListViewDlg::MoveUp);
  connect(DownBtn, &QPushButton::clicked, this, &TListViewDlg::MoveDown);
  connect(CopyBtn, &QPushButton::clicked, this, &TListViewDlg::CopyItem);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
  connect(ListBox1, &QListWidget::doubleClicked, this, [this] {
    // A double click accepts only in edit mode; in reorder-only mode it does nothing.
    if (!reorderOnly_) accept();
  });
  // Insert and Delete act whichever control of the dialog has the focus.
  auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), this, this, &TListViewDlg::AddItem);
  auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), this, this, &TListViewDlg::DeleteItem);
  for (QShortcut* key : {insert, remove}) key->setContext(Qt::WidgetWithChildrenShortcut);
  // Drag moves go through MoveItem, with the same bounds checks as the Up and Down buttons.
  new ItemDragMove(ListBox1, [this](int from, int to) { MoveItem(from, to); });
  new DialogKeyFilter(this, OKBtn, CancelBtn);
}

void TListViewDlg::SetUse(bool reorderOnly, const std::string& caption) {
  reorderOnly_ = reorderOnly;
  caption_ = caption;
  setWindowTitle(FromSj(caption));
  AddBtn->setVisible(!reorderOnly);
  DeleteBtn->setVisible(!reorderOnly);
  CopyBtn->setVisible(!reorderOnly);
  EditBtn->setText(reorderOnly ? QStringLiteral("ﾃﾞﾌｫﾙﾄ(&D)") : QStringLiteral("編集(&E)"));
  // Clearing lets one dialog be filled again for another use.
  ListBox1->clear();
}

void TListViewDlg::EditItems(const std::string& caption, const std::vector<std::string>& items,
                             int selected) {
  SetUse(false, caption);
  // Edit mode keeps no default captions, which leaves RestoreDefaultOrder nothing to restore.
  defaultCaptions_.clear();
  for (const std::string& item : items) ListBox1->addItem(FromSj(item));
  Select(selected);
  UpdateButtons();
}

void TListViewDlg::EditOrder(const std::string& caption, std::vector<std::string> captionsByNumber,
                             const std::vector<int>& order) {
  SetUse(true, caption);
  defaultCaptions_ = std::move(captionsByNumber);
  const int count = static_cast<int>(defaultCaptions_.size());
  for (int number : order) {
    // A number outside the captions is skipped; a number listed twice shows twice.
    if (number < 0 || number >= count) continue;
    auto* item = new QListWidgetItem(FromSj(defaultCaptions_[static_cast<std::size_t>(number)]));
    item->setData(Qt::UserRole, number);
    ListBox1->addItem(item);
  }
  // On an empty list this leaves nothing selected.
  Select(0);
  UpdateButtons();
}

void TListViewDlg::SetItemMaxLength(int bytes) {
  // Limited to 0 to kLongestItem: 100 becomes 40, and -5 becomes 0.
  itemMaxLength_ = std::clamp(bytes, 0, kLongestItem);
}

std::vector<std::string> TListViewDlg::Items() const {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(ListBox1->count()));
  for (int i = 0; i < ListBox1->count(); ++i) items.push_back(ToSj(ListBox1->item(i)->text()));
  return items;
}

int TListViewDlg::Selected() const { return ListBox1->currentRow(); }

std::vector<int> TListViewDlg::Order() const {
  std::vector<int> order;
  // Read in the list's current order, each item gives back the number set by EditOrder.
  for (int i = 0; i < ListBox1->count(); ++i)
    order.push_back(ListBox1->item(i)->data(Qt::UserRole).toInt());
  return order;
}

std::string TListViewDlg::Cut(const std::string& text) const {
  return text::CutBytes(text, static_cast<std::size_t>(itemMaxLength_));
}

void TListViewDlg::Select(int row) {
  // Any row outside the list clears the selection instead of keeping the old one.
  if (row >= 0 && row < ListBox1->count())
    ListBox1->setCurrentRow(row);
  else
    ListBox1->setCurrentRow(-1);
}

void TListViewDlg::UpdateButtons() {
  const int count = ListBox1->count();
  // In reorder-only mode the default button stays enabled even when the list is empty.
  EditBtn->setEnabled(reorderOnly_ || count > 0);
  CopyBtn->setEnabled(count > 0);
  DeleteBtn->setEnabled(count > 0);
  UpBtn->setEnabled(count > 1);
  DownBtn->setEnabled(count > 1);
}

void TListViewDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
  ListBox1->setFocus();
  // The buttons are refreshed on each show, because the list may have been filled since the last
  // one.
  UpdateButtons();
}

void TListViewDlg::InsertAsked(int before, const std::string& typed) {
  // The text is cut to the limit before it is trimmed; a blank entry adds nothing. It goes before
  // the selected item, or at the end when nothing is selected.
  const std::string text = text::TrimSpaces(Cut(typed));
  if (text.empty()) return;
  ListBox1->insertItem(before >= 0 ? before : ListBox1->count(), FromSj(text));
}

void TListViewDlg::AddItem() {
  if (reorderOnly_) return;
  const int selected = Selected();
  std::optional<std::string> typed;
  {
    // The braces confine the scope object to the prompt call.
    InputMethodScope ime(useIme_);
    typed = prompter_.input(caption_, std::string(), std::string());
  }
  if (typed) InsertAsked(selected, *typed);
  // With nothing selected and 3 items, the new item goes to row 3 but row 0 is selected.
  Select(std::max(selected, 0));
  ListBox1->setFocus();
  UpdateButtons();
}

void TListViewDlg::CopyItem() {
  if (reorderOnly_ || ListBox1->count() == 0) return;
  const int selected = Selected();
  const int position = std::max(selected, 0);  // nothing selected: the first item is copied
  std::optional<std::string> typed;
  {
    InputMethodScope ime(useIme_);
    // The prompt starts with the item's text, so the copy can be changed before it is inserted.
    typed = prompter_.input(caption_, std::string(), ToSj(ListBox1->item(position)->text()));
  }
  if (typed) InsertAsked(selected, *typed);
  Select(position);
  ListBox1->setFocus();
  UpdateButtons();
}

void TListViewDlg::EditItem() {
  if (reorderOnly_) return;
  const int selected = Selected();
  if (selected < 0) return;
  std::optional<std::string> typed;
  {
    InputMethodScope ime(useIme_);
    typed = prompter_.input(caption_, std::string(), ToSj(ListBox1->item(selected)->text()));
  }
  if (typed) ListBox1->item(selected)->setText(FromSj(Cut(*typed)));  // edited text is not trimmed
  Select(selected);
  ListBox1->setFocus();
}

void TListViewDlg::DeleteItem() {
  if (reorderOnly_) return;
  const int selected = Selected();
  if (selected < 0) return;
  const std::string item = ToSj(ListBox1->item(selected)->text());
  // The item is deleted only on Ok; Cancel leaves the list as it was.
  if (prompter_.message(MsgType::Confirmation, MsgButtons::OkCancel,
                        item + SJ(" を削除します。")) == Answer::Ok) {
    delete ListBox1->takeItem(selected);
    // Deleting the last row selects the new last row; an empty list ends with no selection.
    Select(std::min(selected, ListBox1->count() - 1));
  }
  ListBox1->setFocus();
  UpdateButtons();
}

void TListViewDlg::MoveItem(int from, int to) {
  const int count = ListBox1->count();
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
  QListWidgetItem* item = ListBox1->takeItem(from);
  // to counts after the removal: from 0 to 2 turns a,b,c into b,c,a.
  ListBox1->insertItem(to, item);
  Select(to);
}

void TListViewDlg::MoveUp() {
  const int selected = Selected();
  if (selected > 0) MoveItem(selected, selected - 1);
}

void TListViewDlg::MoveDown() {
  const int selected = Selected();
  if (selected >= 0 && selected + 1 < ListBox1->count()) MoveItem(selected, selected + 1);
}

void TListViewDlg::RestoreDefaultOrder() {
  if (!reorderOnly_) return;
  std::vector<int> numbers(defaultCaptions_.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i);
  // The captions move into EditOrder's parameter and back into defaultCaptions_, so numbers must
  // be sized before this call.
  EditOrder(caption_, std::move(defaultCaptions_), numbers);
}

}  // namespace zurozi::ui
