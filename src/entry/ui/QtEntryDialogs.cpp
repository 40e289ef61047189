/*
 * Owns one instance of each entry dialog, all parented to the given window, and forwards the
 * EntryDialogs questions to them. The help requests of the place list and the list editor are
 * relayed as its own HelpRequested signal. ChoosePlace wraps the caller's entries in non-owning
 * pointers and hands them to ShowPlaces, which fills, runs and empties the place-name list form,
 * under the wait box and in maintenance mode when asked. EditList and EditInputOrder share the one
 * list editor, each loading it before exec.
 */
#include "entry/ui/QtEntryDialogs.h"

#include <optional>

#include "entry/ui/TAreaInputDlg.h"
#include "entry/ui/TCallDateInput.h"
#include "entry/ui/TJccHedDlg.h"
#include "places/WaitMessage.h"
#include "places/ui/TJccJcgLstForm.h"
#include "text/Cp932Convert.h"
#include "views/ui/TListViewDlg.h"

namespace zurozi::ui {

QtEntryDialogs::QtEntryDialogs(Prompter& prompter, WaitBox& wait, QWidget* parent)
    : QObject(parent), wait_(wait), area_(new TAreaInputDlg(parent)),
      places_(new TJccJcgLstForm(prompter, parent)), editor_(new TListViewDlg(prompter, parent)),
      initial_(new TJccHedDlg(parent)), history_(new TCallDateInput(parent)) {
  connect(places_, &TJccJcgLstForm::HelpRequested, this, &QtEntryDialogs::HelpRequested);
  connect(editor_, &TListViewDlg::HelpRequested, this, &QtEntryDialogs::HelpRequested);
}

// The dialogs are children of the parent window and go with it.
QtEntryDialogs::~QtEntryDialogs() = default;

std::optional<std::string> QtEntryDialogs::AskArea(const std::string& caption,
                                                   const std::string& text) {
  return area_->AskArea(caption, text);
}

std::optional<std::size_t> QtEntryDialogs::ChoosePlace(const std::vector<TJccItem*>& entries,
                                                       std::size_t selected) {
  // The list only points at the entries: the place-name list keeps them.
  std::vector<TJccPair> pairs;
  pairs.reserve(entries.size());
  for (TJccItem* entry : entries)
    pairs.push_back({std::string(), std::shared_ptr<TJccItem>(std::shared_ptr<TJccItem>(), entry)});
  // Lists of kLongList (1000) entries or more are filled and emptied under the wait box.
  return ShowPlaces(std::move(pairs), selected, entries.size() >= kLongList);
}

std::optional<std::size_t> QtEntryDialogs::ShowPlaces(std::vector<TJccPair> pairs,
                                                      std::size_t selected, bool underWaitBox,
                                                      TJccList* maintained) {
  {
    // The optional wait message ends with its block, before the dialog is run.
    std::optional<WaitMessage> waiting;
    if (underWaitBox) waiting.emplace(wait_, SJ("しばらくお待ちください。"));
    places_->SetItems(std::move(pairs));
  }
  places_->Select(static_cast<int>(selected));
  places_->SetMaintenance(maintained);
  const bool accepted = places_->exec() == QDialog::Accepted;
  std::optional<std::size_t> chosen;
  // A Selected() below 0 means no row, which gives nothing even on OK.
  if (accepted && places_->Selected() >= 0) chosen = static_cast<std::size_t>(places_->Selected());
  if (accepted && maintained) {
    std::optional<WaitMessage> waiting;
    if (underWaitBox) waiting.emplace(wait_, SJ("しばらくお待ちください。"));
    // The maintained list takes the form's pairs only on OK; Cancel leaves it as it was.
    maintained->ReplacePairs(places_->Pairs());
  }
  {
    std::optional<WaitMessage> waiting;
    if (underWaitBox) waiting.emplace(wait_, SJ("しばらくお待ちください。"));
    // The form is emptied after every use, so its pairs are not kept between questions, and
    // SetMaintenance(nullptr) takes it out of maintenance mode for the next caller.
    places_->Clear();
  }
  places_->SetMaintenance(nullptr);
  return chosen;
}

bool QtEntryDialogs::EditList(PickListEdit& edit) {
  editor_->EditItems(edit.title, edit.items, edit.selected);
  editor_->SetItemMaxLength(static_cast<int>(edit.maxLength));
  editor_->SetUseIme(edit.useIme);
  const bool ok = editor_->exec() == QDialog::Accepted;
  // Items and selection are copied back even on Cancel, which the false return reports; the caller
  // decides whether to use them.
  edit.items = editor_->Items();
  edit.selected = editor_->Selected();
  return ok;
}

std::optional<std::vector<int>> QtEntryDialogs::EditInputOrder(
    const std::string& caption, const std::vector<std::string>& captionsByNumber,
    const std::vector<int>& order) {
  editor_->EditOrder(caption, captionsByNumber, order);
  if (editor_->exec() != QDialog::Accepted) return std::nullopt;
  return editor_->Order();
}

}  // namespace zurozi::ui
