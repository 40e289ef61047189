/*
 * Answers the entry form's questions with Qt's stock input dialogs: AskArea uses a one-line text
 * input, and ChoosePlace and EditList use a non-editable item list through Choose. Text crosses
 * between CP932 and QString on the way in and out. Cancel gives nothing or false, and EditList
 * changes only edit.selected, never the items.
 */
#include "entry/ui/PlaceholderEntryDialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>

#include "places/TJccItem.h"
#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

// The position of the item chosen from a list, or nothing on Cancel.
std::optional<std::size_t> Choose(QWidget* parent, const QString& caption, const QStringList& items,
                                  int selected) {
  // An empty list gives nothing without opening a dialog.
  if (items.isEmpty()) return std::nullopt;
  bool ok = false;
  // A negative selection starts on the first item.
  const QString chosen =
      QInputDialog::getItem(parent, caption, caption, items, std::max(selected, 0), false, &ok);
  if (!ok) return std::nullopt;
  // The chosen text is looked up again, so with duplicate items the first match wins: choosing the
  // second "A" of A, B, A gives 0.
  const qsizetype at = items.indexOf(chosen);
  return at < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(at));
}

}  // namespace

std::optional<std::string> PlaceholderEntryDialogs::AskArea(const std::string& caption,
                                                            const std::string& text) {
  bool ok = false;
  const QString typed = QInputDialog::getText(parent_, FromSj(caption), FromSj(caption),
                                              QLineEdit::Normal, FromSj(text), &ok);
  return ok ? std::optional<std::string>(ToSj(typed)) : std::nullopt;
}

std::optional<std::size_t> PlaceholderEntryDialogs::ChoosePlace(
    const std::vector<TJccItem*>& entries, std::size_t selected) {
  QStringList items;
  // Each line is the number, two spaces and the place name.
  for (const TJccItem* e : entries)
    items << FromSj(e->Number) + QStringLiteral("  ") + FromSj(e->PlaceName);
  return Choose(parent_, QStringLiteral("地名一覧表"), items, static_cast<int>(selected));
}

bool PlaceholderEntryDialogs::EditList(PickListEdit& edit) {
  QStringList items;
  for (const std::string& item : edit.items) items << FromSj(item);
  const auto chosen = Choose(parent_, FromSj(edit.title), items, edit.selected);
  if (!chosen) return false;
  edit.selected = static_cast<int>(*chosen);
  return true;
}

}  // namespace zurozi::ui
