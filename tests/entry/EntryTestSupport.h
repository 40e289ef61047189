// A small station for the entry form's tests: a log, a place-name list with its marks, the
// settings, a fixed clock, and scripted dialogs, messages, sounds and notices.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entry/EntryContext.h"
#include "entry/EntryForm.h"
#include "entry/EntryNotices.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/TUserList.h"
#include "settings/TSettings.h"
#include "support/FakeEntryDialogs.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"

namespace zurozi::testing {

// The scripted dialogs of the entry form, under the name these tests have always used.
using ScriptedDialogs = FakeEntryDialogs;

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
