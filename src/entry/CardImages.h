// The card images of a record as the image page edits them, without windows: the list's
// selection (the list's SelIndex), the names proposed for new cards, the changes of the page's
// buttons, where a picture goes in its box, and where a card's file is found.
#pragma once

#include <optional>
#include <string>

#include "logstore/TLogItem.h"

namespace zurozi {

// "新しいカード" followed by the smallest n >= 1 that no card of the list is named yet.
std::string NextCardName(const TQSL_List& cards);
bool HasCardNamed(const TQSL_List& cards, const std::string& name);

// The selected card's index, or -1 when the list is empty or its SelIndex names no card.
int SelectedCard(const TQSL_List& cards);
// Inserts a card before the selected one (at the end when none is selected) and selects it.
void InsertCard(TQSL_List& cards, std::string name, TQSL_Card card);
// Removes the selected card: the selection stays at its place, or goes to the new last card
// when the last was removed, or to none when the list is empty.
void RemoveSelectedCard(TQSL_List& cards);
// Exchanges the selected card with the one above (up) or below, which keeps it selected;
// nothing at either end.
void MoveSelectedCard(TQSL_List& cards, bool up);

// Which of the page's buttons act: delete, rename and re-link with a card in the list, the
// two moves with two cards or more.
struct CardButtons {
  bool edit = false;
  bool move = false;
};
CardButtons CardButtonStates(const TQSL_List& cards);

// Where a picture of width x height is drawn in a box: at its own size, centred, when it fits;
// else scaled to fit with its aspect kept (integer multiply-divide), centred.
struct CardPictureRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const CardPictureRect&) const = default;
};
CardPictureRect FitCardPicture(int width, int height, int boxWidth, int boxHeight);

// The file a card's stored name (CP932) stands for, as a UTF-8 path: the name itself when
// such a file exists; else, with a card-image folder (UTF-8) given, the file of that folder
// whose name is the stored name's last part ("C:\QSL\JA1ABC.JPG" -> "ja1abc.jpg"), the case
// of ASCII letters aside. Nothing when neither exists.
std::optional<std::string> CardFilePath(const std::string& fileName, const std::string& cardFolder);

}  // namespace zurozi
