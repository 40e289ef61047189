/*
 * Edits a record's card list through its SelIndex and entries, and places card pictures in their
 * box. It also finds a card's file from its stored CP932 name. The insert, remove and move helpers
 * all go through SelectedCard first, so an out-of-range SelIndex makes them treat the list as
 * having no selection. CardFilePath converts stored names to UTF-8 before it tests the file
 * system. When the name as given is not found, it looks in the card folder, first for an exact
 * name and then for one that differs only in ASCII case.
 */
#include "entry/CardImages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Uses stat, so a link to a regular file counts, but a folder or a broken link does not.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The part after the last "\" or "/" of a stored name (a Shift-JIS trail byte may be 0x5C,
// so the name is stepped through character by character).
std::string LastPart(const std::string& cp932) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < cp932.size();) {
    if (cp932[i] == '\\' || cp932[i] == '/') start = i + 1;
    // The loop jumps two bytes at a lead byte, so a 0x5C trail byte is never taken for a folder
    // separator.
    i += text::IsLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
  }
  return cp932.substr(std::min(start, cp932.size()));
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    // Bytes of 0x80 or above must match exactly; only ASCII letters are compared without case. So
    // "JA1ABC.JPG" matches "ja1abc.jpg".
    if (x >= 0x80 || y >= 0x80 || std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

}  // namespace

std::string NextCardName(const TQSL_List& cards) {
  // The loop always ends, because a finite list cannot hold every number; with cards 1 and 3
  // present, it returns 2.
  for (int n = 1;; ++n) {
    std::string name = SJ("新しいカード") + std::to_string(n);
    if (!HasCardNamed(cards, name)) return name;
  }
}

bool HasCardNamed(const TQSL_List& cards, const std::string& name) {
  return std::any_of(cards.Entries().begin(), cards.Entries().end(),
                     [&](const TQSL_List::Entry& e) { return e.Name == name; });
}

int SelectedCard(const TQSL_List& cards) {
  const int i = cards.SelIndex;
  // A negative SelIndex, or one at or past Count(), comes back as -1.
  return i >= 0 && static_cast<std::size_t>(i) < cards.Count() ? i : -1;
}

void InsertCard(TQSL_List& cards, std::string name, TQSL_Card card) {
  auto& entries = cards.Entries();
  const int selected = SelectedCard(cards);
  // With three cards and card 1 selected, the new card goes to index 1 and the old card 1 moves to
  // index 2.
  const auto at = selected < 0 ? entries.size() : static_cast<std::size_t>(selected);
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                 {std::move(name), std::make_unique<TQSL_Card>(std::move(card))});
  cards.SelIndex = static_cast<std::int32_t>(at);
}

void RemoveSelectedCard(TQSL_List& cards) {
  const int selected = SelectedCard(cards);
  if (selected < 0) return;
  auto& entries = cards.Entries();
  entries.erase(entries.begin() + selected);
  // Removing index 2 of three cards leaves two, and the selection goes to min(2, 1) = 1. Removing
  // the only card gives min(0, -1) = -1.
  cards.SelIndex = std::min<std::int32_t>(selected, static_cast<std::int32_t>(entries.size()) - 1);
}

void MoveSelectedCard(TQSL_List& cards, bool up) {
  const int selected = SelectedCard(cards);
  if (selected < 0) return;
  const int other = up ? selected - 1 : selected + 1;
  // Moving the first card up or the last card down does nothing.
  if (other < 0 || static_cast<std::size_t>(other) >= cards.Count()) return;
  std::swap(cards.Entries()[static_cast<std::size_t>(selected)],
            cards.Entries()[static_cast<std::size_t>(other)]);
  cards.SelIndex = other;
}

CardButtons CardButtonStates(const TQSL_List& cards) {
  return {cards.Count() >= 1, cards.Count() >= 2};
}

CardPictureRect FitCardPicture(int width, int height, int boxWidth, int boxHeight) {
  // Any size of zero or below gives an all-zero rectangle.
  if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
  // The work is done in long long so the products below cannot overflow int.
  long long w = width, h = height;
  if (w > boxWidth || h > boxHeight) {
    const long long scaledWidth = w * boxHeight / h;   // the width at the box's height
    const long long scaledHeight = h * boxWidth / w;   // the height at the box's width
    // For an 800x400 picture in a 200x200 box, scaledWidth = 800*200/400 = 400, which is wider
    // than the box. So the width becomes 200 and the height 400*200/800 = 100.
    if (scaledWidth > boxWidth) {
      w = boxWidth;
      h = scaledHeight;
    } else {
      w = scaledWidth;
      h = boxHeight;
    }
  }
  // Leftover space is split in half, rounding down: the 200x100 result above sits at left 0, top
  // 50.
  return {static_cast<int>((boxWidth - w) / 2), static_cast<int>((boxHeight - h) / 2),
          static_cast<int>(w), static_cast<int>(h)};
}

std::optional<std::string> CardFilePath(const std::string& fileName, const std::string& cardFolder) {
  if (fileName.empty()) return std::nullopt;
  const std::string asGiven = text::Cp932ToUtf8(fileName);
  // The stored name is tried first as a full path, after conversion to UTF-8.
  if (IsRegularFile(asGiven)) return asGiven;
  if (cardFolder.empty()) return std::nullopt;
  // Only the name's last part is looked for in the card folder: "C:\QSL\JA1ABC.JPG" gives
  // "JA1ABC.JPG".
  const std::string wanted = text::Cp932ToUtf8(LastPart(fileName));
  if (wanted.empty()) return std::nullopt;
  const std::string exact = cardFolder + "/" + wanted;
  if (IsRegularFile(exact)) return exact;
  std::error_code error;
  // If the folder cannot be read, or reading it fails partway, the search simply ends. When
  // several names match, the first in directory order wins.
  for (std::filesystem::directory_iterator it(cardFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string path = it->path().string();
    if (SameName(it->path().filename().string(), wanted) && IsRegularFile(path)) return path;
  }
  return std::nullopt;
}

}  // namespace zurozi
