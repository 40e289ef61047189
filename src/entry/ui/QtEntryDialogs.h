// The entry form's modal dialogs as windows: the area and prefix input, the place-name list
// form and the list editor, with the other small inputs of the entry and the searches (the
// place-name initial, the input with a history). Each dialog is made once, hidden, and
// reused for every question.
#pragma once

#include <QObject>
#include <memory>

#include "entry/EntryDialogs.h"
#include "places/TJccList.h"

class QWidget;

namespace zurozi {
class Prompter;
class WaitBox;
}  // namespace zurozi

namespace zurozi::ui {

class TAreaInputDlg;
class TCallDateInput;
class TJccHedDlg;
class TJccJcgLstForm;
class TListViewDlg;

class QtEntryDialogs : public QObject, public EntryDialogs {
  Q_OBJECT

 public:
  // A list of at least this many entries is filled and emptied under the wait box.
  static constexpr std::size_t kLongList = 1000;

  // The list editor and the list form's maintenance ask through the prompter; long lists
  // fill under the wait box. The dialogs are children of parent.
  QtEntryDialogs(Prompter& prompter, WaitBox& wait, QWidget* parent);
  ~QtEntryDialogs() override;

  std::optional<std::string> AskArea(const std::string& caption, const std::string& text) override;
  std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>& entries,
                                         std::size_t selected) override;
  bool EditList(PickListEdit& edit) override;

  // The list form over these pairs with one selected, filled and emptied under the wait box
  // when asked; the position chosen on OK, nothing on Cancel. With a list to maintain (the
  // list the pairs came from) the form is in maintenance mode, and on OK the list takes the
  // form's pairs, under the wait box when asked.
  std::optional<std::size_t> ShowPlaces(std::vector<TJccPair> pairs, std::size_t selected,
                                        bool underWaitBox, TJccList* maintained = nullptr);

  TAreaInputDlg& AreaInput() const { return *area_; }
  TJccJcgLstForm& PlaceList() const { return *places_; }
  std::optional<std::vector<int>> EditInputOrder(const std::string& caption,
                                                 const std::vector<std::string>& captionsByNumber,
                                                 const std::vector<int>& order) override;
  TListViewDlg& ListEditor() const { return *editor_; }
  TJccHedDlg& PlaceInitial() const { return *initial_; }
  TCallDateInput& HistoryInput() const { return *history_; }

 signals:
  // A dialog's help button: open the help at this context.
  void HelpRequested(int context);

 private:
  WaitBox& wait_;
  TAreaInputDlg* area_;
  TJccJcgLstForm* places_;
  TListViewDlg* editor_;
  TJccHedDlg* initial_;
  TCallDateInput* history_;
};

}  // namespace zurozi::ui
