// A small station for the entry form's tests: a log, a place-name list with its marks, the
// settings, a fixed clock, and scripted dialogs, messages, sounds and notices.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entry/EntryContext.h"
#include "entry/EntryDialogs.h"
#include "entry/EntryForm.h"
#include "entry/EntryNotices.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/TUserList.h"
#include "settings/TSettings.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi::testing {

// Dialog answers given in order. An unscripted area dialog is cancelled; an unscripted list
// form is closed with OK on the entry it selected.
class ScriptedDialogs : public EntryDialogs {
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
  // The numbers of the entries of the last list shown.
  std::vector<std::string> LastListNumbers() const {
    std::vector<std::string> out;
    if (!placeLists.empty())
      for (const TJccItem* e : placeLists.back()) out.push_back(e->Number);
    return out;
  }
};

class RecordingNotices : public EntryNotices {
 public:
  int added = 0, changed = 0, committed = 0;
  void RecordsAdded() override { ++added; }
  void RecordChanged() override { ++changed; }
  void EntryCommitted() override { ++committed; }
};

struct EntryStation {
  FakeProgress progress;
  FakePrompter prompter;
  FakeWaitBox wait;
  FakeClock clock;  // 2026-12-12 21:30 JST
  FakeSoundEvents sounds;
  FakeStatusPanel status;
  TLog log{progress, prompter};
  TJccList places{"", "/nonexistent/ZurozI.JCD", {progress, prompter, wait}};
  PlaceMarks marks{places, progress};
  TSettings settings;
  std::unique_ptr<TUserList> users;
  ScriptedDialogs dialogs;
  RecordingNotices notices;
  EntryContext context{log, places, marks, nullptr, settings, clock, prompter, sounds, status};

  EntryStation() { settings.RealTime = false; }

  std::unique_ptr<EntryForm> Form(FormMode mode = FormMode::Entry) {
    context.users = users.get();
    return std::make_unique<EntryForm>(context, dialogs, notices, mode);
  }

  // Appends a QSO to the log and hands it back.
  TLogItem& Qso(const std::string& call, const std::string& date = "2024-01-05",
                const std::string& time = "09:30") {
    auto r = std::make_unique<TLogItem>();
    r->Call = call;
    r->Date = date;
    r->StaTime = time;
    r->JstUtc = "J";
    r->Freq = "7.025";
    r->EmType = "CW";
    TLogItem& ref = *r;
    log.Append(std::move(r));
    return ref;
  }

  TJccItem& Place(const std::string& number, const std::string& nameUtf8,
                  const std::string& readingUtf8 = "") {
    auto e = std::make_shared<TJccItem>();
    e->SetNumber(number);
    e->PlaceName = text::Utf8ToCp932(nameUtf8);
    e->Reading = text::Utf8ToCp932(readingUtf8);
    places.Append(e);
    return *e;
  }
};

// The UTF-8 form of a CP932 text, for readable assertions.
inline std::string U8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

}  // namespace zurozi::testing
