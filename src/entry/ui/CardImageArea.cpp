#include "entry/ui/CardImageArea.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Interaction.h"
#include "entry/CardImages.h"
#include "entry/ui/CardPaintBox.h"
#include "entry/ui/MemoText.h"
#include "logstore/TLogItem.h"
#include "platform/QtText.h"
#include "platform/picture/Picture.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

CardImageArea::CardImageArea(Use use, const CardAreaServices& services, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), use_(use), services_(services) {
  if (use_ == Use::Edit && services_.sources)
    edits_ = std::make_unique<CardEdits>(services_.prompter, *services_.sources);
  const bool editing = use_ == Use::Edit;

  auto* listPane = new QWidget(this);
  auto* listLayout = new QVBoxLayout(listPane);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(2);
  list_ = new QListWidget(listPane);
  list_->setObjectName(editing ? QStringLiteral("ListBox1") : QStringLiteral("ListBox2"));
  listLayout->addWidget(list_, 1);
  if (editing) BuildButtons(listPane);

  imageSplit_ = new QSplitter(Qt::Vertical, this);
  auto* imagePane = new QWidget(imageSplit_);
  auto* imageLayout = new QVBoxLayout(imagePane);
  imageLayout->setContentsMargins(0, 0, 0, 0);
  imageLayout->setSpacing(1);
  fileBar_ = new QLabel(imagePane);
  fileBar_->setObjectName(editing ? QStringLiteral("Panel_FileName") : QStringLiteral("Panel_FileName2"));
  fileBar_->setFrameShape(QFrame::Panel);
  fileBar_->setFrameShadow(QFrame::Sunken);
  fileBar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileBar_->setMinimumWidth(1);  // a long path never widens the page
  box_ = new CardPaintBox(imagePane);
  box_->setObjectName(editing ? QStringLiteral("PaintBox1") : QStringLiteral("PaintBox2"));
  imageLayout->addWidget(fileBar_);
  imageLayout->addWidget(box_, 1);
  note_ = new QPlainTextEdit(imageSplit_);
  note_->setObjectName(editing ? QStringLiteral("Memo3") : QStringLiteral("Memo4"));
  note_->setReadOnly(!editing);
  // The note may be as low as one line: the pane sizes of the settings decide, not Qt's
  // preferred height of a text box.
  note_->setMinimumHeight(note_->fontMetrics().height() + 8);
  note_->setEnabled(!editing);

  setChildrenCollapsible(false);
  imageSplit_->setChildrenCollapsible(false);
  setStretchFactor(0, 0);
  setStretchFactor(1, 1);
  imageSplit_->setStretchFactor(0, 0);
  imageSplit_->setStretchFactor(1, 1);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    if (edited_) edited_->SelIndex = row;
    ShowCard();
  });
  // The note is the selected card's as it is typed; a sheet stored at any moment has it.
  connect(note_, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_ && edited_) CardEdits::SetNote(*edited_, MemoFromScreen(note_->toPlainText()));
  });
  connect(box_, &CardPaintBox::Grown, this, [this] { LoadPicture(false); });
  UpdateButtons();
}

// The children go after this object: nothing they signal as they go may reach it.
CardImageArea::~CardImageArea() {
  for (QObject* sender : std::initializer_list<QObject*>{list_, note_, box_})
    disconnect(sender, nullptr, this, nullptr);
}

void CardImageArea::BuildButtons(QWidget* pane) {
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  const auto button = [&](const char* name, const char* caption, int row, int column, int span,
                          std::function<void()> run) {
    auto* b = new QPushButton(U(caption), pane);
    b->setObjectName(QString::fromLatin1(name));
    grid->addWidget(b, row, column, 1, span);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  const auto edit = [this](bool (CardEdits::*op)(TQSL_List&)) {
    return [this, op] {
      RunEdit([this, op] { return edits_ && edited_ && (edits_.get()->*op)(*edited_); });
    };
  };
  button("Btn_Add", "追加(&A)", 0, 0, 1, [this] {
    RunEdit([this] { return edits_ && edited_ && edits_->Add(*edited_, CardSource::File); });
  });
  button("Btn_Rename", "変更(&E)", 0, 1, 1, edit(&CardEdits::Rename));
  button("Btn_Link", "ﾘﾝｸ変更(&L)", 1, 0, 1, edit(&CardEdits::Relink));
  button("Btn_Delete", "削除(&D)", 1, 1, 1, edit(&CardEdits::Delete));
  button("Btn_Up", "↑(&U)", 2, 0, 1, [this] {
    RunEdit([this] { return edited_ && (MoveSelectedCard(*edited_, true), true); });
  })->setFocusPolicy(Qt::NoFocus);
  button("Btn_Down", "↓(&N)", 2, 1, 1, [this] {
    RunEdit([this] { return edited_ && (MoveSelectedCard(*edited_, false), true); });
  })->setFocusPolicy(Qt::NoFocus);
  button("Button1", "TWAIN装置から追加", 3, 0, 2, [this] {
    RunEdit([this] { return edits_ && edited_ && edits_->Add(*edited_, CardSource::Scanner); });
  });
  button("Button2", "TWAIN装置の選択", 4, 0, 2, [this] {
    if (services_.chooseScanner) services_.chooseScanner();
  });
  static_cast<QVBoxLayout*>(pane->layout())->addLayout(grid);
}

QPushButton* CardImageArea::Button(const char* objectName) const {
  return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// A change of the list: shown again from the list, the card selected shown, the focus back
// on the list.
void CardImageArea::RunEdit(const std::function<bool()>& edit) {
  if (edit()) {
    FillList();
    ShowCard();
  }
  list_->setFocus(Qt::OtherFocusReason);
}

void CardImageArea::EditCards(TQSL_List* cards) {
  edited_ = cards;
  viewed_ = nullptr;
  FillList();
  if (isVisible())
    ShowCard();
  else
    pending_ = true;
}

void CardImageArea::ShowCards(const TQSL_List* cards) {
  edited_ = nullptr;
  viewed_ = cards;
  FillList();
  if (isVisible())
    ShowCard();
  else
    pending_ = true;
}

void CardImageArea::FillList() {
  filling_ = true;
  list_->clear();
  shownIndex_ = -1;
  if (const TQSL_List* cards = Cards()) {
    for (const TQSL_List::Entry& e : cards->Entries()) list_->addItem(FromSj(e.Name));
    list_->setCurrentRow(SelectedCard(*cards));
  }
  filling_ = false;
  UpdateButtons();
}

void CardImageArea::UpdateButtons() {
  if (use_ != Use::Edit) return;
  const CardButtons states = edited_ ? CardButtonStates(*edited_) : CardButtons{};
  for (const char* name : {"Btn_Delete", "Btn_Rename", "Btn_Link"})
    if (QPushButton* b = Button(name)) b->setEnabled(states.edit);
  for (const char* name : {"Btn_Up", "Btn_Down"})
    if (QPushButton* b = Button(name)) b->setEnabled(states.move);
  for (const char* name : {"Btn_Add", "Button1", "Button2"})
    if (QPushButton* b = Button(name)) b->setEnabled(edited_ != nullptr);
  note_->setEnabled(edited_ && list_->currentRow() >= 0);
}

void CardImageArea::ShowCard() {
  pending_ = false;
  UpdateButtons();
  const TQSL_List* cards = Cards();
  const int row = list_->currentRow();
  const TQSL_Card* card = nullptr;
  if (cards && row >= 0 && static_cast<std::size_t>(row) < cards->Count())
    card = (*cards)[static_cast<std::size_t>(row)].Card.get();
  filling_ = true;
  note_->setPlainText(card ? MemoToScreen(card->CardMemo) : QString());
  filling_ = false;
  LoadPicture(true);
}

// Loads the selected card's picture at the size of the box. Without a picture the box shows
// "(なし)"; `tell` says whether a selected card's missing or unreadable file is told.
void CardImageArea::LoadPicture(bool tell) {
  const TQSL_List* cards = Cards();
  const int row = list_->currentRow();
  const bool selected = cards && row >= 0 && static_cast<std::size_t>(row) < cards->Count();
  const TQSL_Card* card = selected ? (*cards)[static_cast<std::size_t>(row)].Card.get() : nullptr;
  const std::string fileName = card ? card->FileName : std::string();
  std::shared_ptr<const picture::Picture> picture;
  std::optional<std::string> path;
  if (selected) path = CardFilePath(fileName, services_.cardFolder ? services_.cardFolder() : "");
  if (path) {
    if (const std::optional<std::string> bytes = picture::ReadPictureFile(*path)) {
      const QSize shownIn = box_->size() * box_->devicePixelRatio();
      auto loaded = std::make_shared<picture::Picture>(picture::Picture::FromBytes(*bytes, shownIn));
      if (!loaded->IsNull()) picture = std::move(loaded);
    }
  }
  if (picture) {
    shownIndex_ = row;
    // Where the picture was found; one found in the card-image folder names the stored path too.
    const QString stored = FromSj(fileName);
    const QString found = FromPath(*path);
    fileBar_->setText(found == stored ? found : found + QStringLiteral("  \u2190 ") + stored);
    box_->SetPicture(std::move(picture));
    return;
  }
  shownIndex_ = -1;
  fileBar_->clear();
  box_->SetPicture(nullptr);
  if (selected && tell) {
    // The page shows the card selected, without a picture, under the warning.
    list_->viewport()->repaint();
    box_->repaint();
    services_.prompter.message(MsgType::Warning, MsgButtons::Ok,
                               fileName + SJ("は存在しません。ﾌｧﾙﾀﾞｰを確認してください。"));
  }
}

int CardImageArea::ListWidth() const { return shownOnce_ ? sizes().value(0) : listWidth_; }

int CardImageArea::ImageHeight() const {
  return shownOnce_ ? imageSplit_->sizes().value(0) : imageHeight_;
}

void CardImageArea::SetPaneSizes(int listWidth, int imageHeight) {
  listWidth_ = listWidth;
  imageHeight_ = imageHeight;
  if (shownOnce_) ApplyPaneSizes();
}

void CardImageArea::ApplyPaneSizes() {
  setSizes({listWidth_, std::max(width() - listWidth_, 1)});
  imageSplit_->setSizes({imageHeight_, std::max(imageSplit_->height() - imageHeight_, 1)});
}

// The pane sizes are applied the first time the area is shown; a card waiting to be shown
// is shown now, when its box has its size.
void CardImageArea::showEvent(QShowEvent* event) {
  QSplitter::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    ApplyPaneSizes();
    // Again once the page is laid out: sizes set on a splitter not yet at its height are
    // shared out in proportion, and the note would take the picture's room.
    QTimer::singleShot(0, this, [this] { ApplyPaneSizes(); });
  }
  // After the show, when the box has its size; a warning box never opens inside a show.
  if (pending_)
    QTimer::singleShot(0, this, [this] {
      if (pending_ && isVisible()) ShowCard();
    });
}

}  // namespace zurozi::ui
