// The entry form's logic over the design load: a log of 1,000,000 generated QSOs and a
// place-name list of 5,000 entries. Leaving the call-sign field (the past QSOs), registering
// a QSO (append and mark), and a search by one hiragana, each beside its floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "common/Clock.h"
#include "entry/EntryContext.h"
#include "entry/EntryDialogs.h"
#include "entry/EntryForm.h"
#include "entry/EntryNotices.h"
#include "entry/PlaceSearch.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace {

using namespace zurozi;

class FixedClock : public Clock {
 public:
  DateTime now() const override { return {2026, 12, 12, 21, 30, 0}; }
  DateTime nowUtc() const override { return {2026, 12, 12, 12, 30, 0}; }
};

// The operator picks the first entry of every list and cancels everything else.
class FirstChoice : public EntryDialogs {
 public:
  std::optional<std::string> AskArea(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>& entries,
                                         std::size_t) override {
    benchmark::DoNotOptimize(entries.data());
    return 0;
  }
  bool EditList(PickListEdit&) override { return false; }
  std::optional<std::vector<int>> EditInputOrder(const std::string&, const std::vector<std::string>&,
                                                 const std::vector<int>&) override {
    return std::nullopt;
  }
};

class NoNotices : public EntryNotices {
 public:
  void RecordsAdded() override {}
  void RecordChanged() override {}
  void EntryCommitted() override {}
};

struct World {
  NullPrompter prompter;
  NullWaitBox wait;
  NullSoundEvents sounds;
  NullStatusPanel status;
  FixedClock clock;
  TLog& log = bench::GeneratedLog(1000000);
  TJccList places{"", "/nonexistent/ZurozI.JCD", {bench::progress, prompter, wait}};
  PlaceMarks marks{places, bench::progress};
  TSettings settings;
  FirstChoice dialogs;
  NoNotices notices;
  EntryContext context{log, places, marks, nullptr, settings, clock, prompter, sounds, status};

  World() {
    settings.RealTime = false;
    settings.GakuShu = true;
    bench::FillFiveThousandPlaces(places);
    marks.Research(log);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// Leaving the call-sign field of a new record: the call-sign search over the whole log, the
// title, the strip and the fields taken from the latest past QSO. Two call signs of the log
// take turns, so that each leaving looks one up.
void BM_CallSignExit(benchmark::State& state) {
  World& w = TheWorld();
  EntryForm form(w.context, w.dialogs, w.notices, FormMode::Entry);
  form.OpenRecord(nullptr);
  auto loggedCall = [&](std::size_t i) {  // a call sign of a record that is not deleted
    while (w.log.Get(i)->IsDeleted()) ++i;
    return w.log.Get(i)->Call;
  };
  const std::string calls[2] = {loggedCall(500000), loggedCall(700000)};
  int turn = 0;
  for (auto _ : state) {
    form.SetText(FieldCall, calls[turn ^= 1]);
    form.LeaveField(FieldCall);
  }
  state.counters["past QSOs"] = static_cast<double>(form.Past().Count());
}
BENCHMARK(BM_CallSignExit)->Unit(benchmark::kMillisecond);

// The floor of the look-up: the call sign of every record touched once.
void BM_TouchEveryCall(benchmark::State& state) {
  const TLog& log = TheWorld().log;
  for (auto _ : state) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < log.Count(); ++i) sum += log.Get(i)->Call.size();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TouchEveryCall)->Unit(benchmark::kMillisecond);

// Registering a typed QSO: checks, storing, appending a copy to the log, marking its three
// places, and opening the fresh sheet with its defaults. Every iteration adds one record.
void BM_Register(benchmark::State& state) {
  World& w = TheWorld();
  EntryForm form(w.context, w.dialogs, w.notices, FormMode::Entry);
  form.OpenRecord(nullptr);
  for (auto _ : state) {
    form.SetText(FieldCall, "JA1ZZZ");
    form.SetText(FieldJCCG, "10001A");  // marks 10, 10001 and 10001A
    form.SetText(FieldFreq, "7.025");
    form.SetText(FieldEmType, "CW");
    if (!form.Register()) state.SkipWithError("refused");
  }
  state.counters["log"] = static_cast<double>(w.log.Count());
}
BENCHMARK(BM_Register)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// A search by one hiragana in call area 1 with learning on: the matching entries of the
// 5,000, sorted by learning rank and number, the list form (here: the first entry taken)
// and the learning pick.
void BM_KanaSearch(benchmark::State& state) {
  World& w = TheWorld();
  EntryForm form(w.context, w.dialogs, w.notices, FormMode::Entry);
  form.OpenRecord(nullptr);
  form.SetText(FieldCall, "JA1ZZZ");
  for (auto _ : state) {
    form.SetText(FieldHisQTH, SJ("か"));
    form.Aids().PlaceSearch(FieldHisQTH);
  }
  state.counters["listed"] = static_cast<double>(KanaMatches(w.places, SJ("か"), 1, false, true).size());
  state.counters["places"] = static_cast<double>(w.places.Count());
}
BENCHMARK(BM_KanaSearch)->Unit(benchmark::kMicrosecond);

// The floor of the search: the reading of every entry touched once.
void BM_TouchEveryReading(benchmark::State& state) {
  const TJccList& places = TheWorld().places;
  for (auto _ : state) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < places.Count(); ++i) sum += places.Item(i).Reading.size();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TouchEveryReading)->Unit(benchmark::kMicrosecond);

}  // namespace
