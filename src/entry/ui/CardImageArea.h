// The card images of a record as the entry form shows them: the list of the cards by name,
// the file-name bar, the picture of the selected card and its note. Page 4 edits the cards
// of the sheet shown (with its buttons: add from a file or a scanner, choose the scanner,
// rename, re-link, delete, up, down); page 2 shows the cards of the past QSO selected,
// read-only.
//
// Selecting a card shows it (ShowCard): its note, its file's name and its picture; a card
// whose file is missing or unreadable is told to the operator ("…は存在しません。…") and
// shows "(なし)". A stored name whose file is not there is looked for in the card-image
// folder of the settings (CardFilePath). Pictures are loaded when the area is on screen, so
// records and past QSOs shown on another page cost nothing and ask nothing.
#pragma once

#include <QSplitter>
#include <functional>
#include <memory>
#include <string>

#include "entry/CardEdits.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zurozi {
class Prompter;
class TQSL_List;
}  // namespace zurozi

namespace zurozi::ui {

class CardPaintBox;

// What the area works with: the operator's messages and input boxes, the card-image folder
// (UTF-8, empty for none), and, for the editing page, where pictures come from and the
// scanner choice.
struct CardAreaServices {
  Prompter& prompter;
  std::function<std::string()> cardFolder;
  CardSources* sources = nullptr;
  std::function<void()> chooseScanner;
};

class CardImageArea : public QSplitter {
  Q_OBJECT

 public:
  enum class Use { Edit, View };
  CardImageArea(Use use, const CardAreaServices& services, QWidget* parent = nullptr);
  ~CardImageArea() override;

  // Page 4: the form's card list, edited in place. Page 2: a record's cards, shown only.
  // None empties the area.
  void EditCards(TQSL_List* cards);
  void ShowCards(const TQSL_List* cards);
  // The selected card again: note, file name and picture, as a click on the list shows
  // them; a missing file is told.
  void ShowCard();

  QListWidget* CardList() const { return list_; }
  QLabel* FileNameBar() const { return fileBar_; }
  CardPaintBox* PaintBox() const { return box_; }
  QPlainTextEdit* Note() const { return note_; }
  QPushButton* Button(const char* objectName) const;

  // The width of the card list and the height of the picture, in pixels.
  int ListWidth() const;
  int ImageHeight() const;
  void SetPaneSizes(int listWidth, int imageHeight);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildButtons(QWidget* pane);
  void FillList();
  void UpdateButtons();
  void RunEdit(const std::function<bool()>& edit);
  void LoadPicture(bool tell);
  void ApplyPaneSizes();
  const TQSL_List* Cards() const { return edited_ ? edited_ : viewed_; }

  Use use_;
  CardAreaServices services_;
  std::unique_ptr<CardEdits> edits_;
  TQSL_List* edited_ = nullptr;
  const TQSL_List* viewed_ = nullptr;
  QListWidget* list_;
  QLabel* fileBar_;
  CardPaintBox* box_;
  QPlainTextEdit* note_;
  QSplitter* imageSplit_;
  int shownIndex_ = -1;    // the card whose picture is shown; -1 for none
  bool pending_ = false;   // a card waits to be shown until the area is on screen
  bool filling_ = false;
  int listWidth_ = 0, imageHeight_ = 0;
  bool shownOnce_ = false;
};

}  // namespace zurozi::ui
