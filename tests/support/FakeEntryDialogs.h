// The entry form's modal dialogs scripted for the tests: each answer is taken from its
// queue in order, and what each dialog was shown is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "entry/EntryDialogs.h"
#include "places/TJccItem.h"

namespace zurozi::testing {

// Dialog answers given in order. An unscripted area dialog is cancelled; an unscripted list
// form is closed with OK on the entry it selected.
class FakeEntryDialogs : public EntryDialogs {
 public:
  std::deque<std::optional<std::string>> areaAnswers;
  std::deque<std::optional<std::size_t>> placeAnswers;
  std::deque<bool> listAnswers;  // list editor: OK (true) or Cancel; the selection is left
  std::vector<std::string> areaCaptions, areaPresets;
  std::vector<std::vector<TJccItem*>> placeLists;
  std::vector<std::size_t> placeSelected;
  std::vector<PickListEdit> listEdits;
  int listSelect = -2;  // when not -2, the editor selects this item before it closes

  std::optional<std::string> AskArea(const std::string& caption, const std::string& text) override {
    areaCaptions.push_back(caption);
    areaPresets.push_back(text);
    if (areaAnswers.empty()) return std::nullopt;
    auto a = areaAnswers.front();
    areaAnswers.pop_front();
    return a;
  }
  std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>& entries,
                                         std::size_t selected) override {
    placeLists.push_back(entries);
    placeSelected.push_back(selected);
    if (placeAnswers.empty()) return selected;
    auto a = placeAnswers.front();
    placeAnswers.pop_front();
    return a;
  }
  bool EditList(PickListEdit& edit) override {
    listEdits.push_back(edit);
    if (listSelect != -2) edit.selected = listSelect;
    if (listAnswers.empty()) return true;
    bool a = listAnswers.front();
    listAnswers.pop_front();
    return a;
  }
  // The input-order editor hands back orderAnswer (nothing: Cancel) and records what it showed.
  std::optional<std::vector<int>> orderAnswer;
  std::vector<std::vector<int>> ordersShown;
  std::optional<std::vector<int>> EditInputOrder(const std::string&, const std::vector<std::string>&,
                                                 const std::vector<int>& order) override {
    ordersShown.push_back(order);
    return orderAnswer;
  }
  // The numbers of the entries of the last list shown.
  std::vector<std::string> LastListNumbers() const {
    std::vector<std::string> out;
    if (!placeLists.empty())
      for (const TJccItem* e : placeLists.back()) out.push_back(e->Number);
    return out;
  }
};

}  // namespace zurozi::testing
