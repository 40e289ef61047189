// The card images of a record as the entry form shows them: the list of the cards by name
// beside the picture of the selected card, with its note under the picture. For now the area
// lists the cards and keeps their place; the pictures and their editing come later. A
// record's cards always travel with it through the form unchanged.
#pragma once

#include <QSplitter>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace zurozi {
class TQSL_List;
}  // namespace zurozi

namespace zurozi::ui {

class CardImageArea : public QSplitter {
  Q_OBJECT

 public:
  explicit CardImageArea(QWidget* parent = nullptr);

  QListWidget* CardList() const { return list_; }
  // Lists the cards by name with the remembered one selected; none empties the area.
  void ShowCards(const TQSL_List* cards);

  // The width of the card list and the height of the picture, in pixels.
  int ListWidth() const;
  int ImageHeight() const;
  void SetPaneSizes(int listWidth, int imageHeight);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyPaneSizes();

  QListWidget* list_;
  QSplitter* imageSplit_;
  QLabel* image_;
  QPlainTextEdit* note_;
  // The sizes wanted, applied when the area is first shown: an area never shown keeps them.
  int listWidth_ = 0, imageHeight_ = 0;
  bool shownOnce_ = false;
};

}  // namespace zurozi::ui
