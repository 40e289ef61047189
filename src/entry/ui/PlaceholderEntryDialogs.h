// A stand-in for the entry form's real dialogs (the area input, the place-name list form
// and the list editor), built from Qt's input dialogs so that the form can be used until
// the real ones take its place. It offers choosing only: no editing of the pick lists.
#pragma once

#include "entry/EntryDialogs.h"

class QWidget;

namespace zurozi::ui {

class PlaceholderEntryDialogs : public EntryDialogs {
 public:
  explicit PlaceholderEntryDialogs(QWidget* parent) : parent_(parent) {}

  std::optional<std::string> AskArea(const std::string& caption, const std::string& text) override;
  std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>& entries,
                                         std::size_t selected) override;
  bool EditList(PickListEdit& edit) override;

 private:
  QWidget* parent_;
};

}  // namespace zurozi::ui
