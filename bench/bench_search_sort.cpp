// The searches and the sorts over a generated log of 1,000,000 records, beside the time
// needed just to touch the same field of every record.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "logstore/Search.h"
#include "logstore/Sort.h"

namespace {

using namespace zurozi;
using namespace zurozi::bench;

constexpr long kRecords = 1000000;

// The floor of a search: one pass over the log reading each record's Call.
void BM_TouchCalls(benchmark::State& state) {
  const TLog& log = LoadedLog(kRecords);
  for (auto _ : state) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < log.Count(); ++i) sum += log.Get(i)->Call.size();
    benchmark::DoNotOptimize(sum);
  }
  SetRates(state, kRecords, 0);
}

// One search run over and over; "found" is the size of its result.
template <typename RunSearch>
void SearchBenchmark(benchmark::State& state, RunSearch run) {
  const TLog& log = LoadedLog(kRecords);
  NullStatusPanel panel;
  std::size_t found = 0;
  for (auto _ : state) found = run(log, panel).records.size();
  state.counters["found"] = static_cast<double>(found);
  SetRates(state, kRecords, 0);
}

void BM_SearchByCall(benchmark::State& state) {
  SearchBenchmark(state, [](const TLog& log, StatusPanel& panel) {
    return SearchByCall(log, "JA1*", panel);
  });
}

void BM_SearchByDate(benchmark::State& state) {
  SearchBenchmark(state, [](const TLog& log, StatusPanel& panel) {
    return SearchByDate(log, "*-03-12", panel);
  });
}

void BM_SearchByTemplate(benchmark::State& state) {
  TLogItem conditions;
  conditions.Rmks = "*QRP*";
  SearchBenchmark(state, [&conditions](const TLog& log, StatusPanel& panel) {
    return SearchByTemplate(log, conditions, false, panel);
  });
}

// Each sort starts from the generated log as loaded (not yet sorted, deleted records in).
void SortBenchmark(benchmark::State& state, SortOrder order) {
  for (auto _ : state) {
    state.PauseTiming();
    auto log = std::make_unique<TLog>(progress, prompter);
    log->Load(GeneratedLogFile(kRecords));
    state.ResumeTiming();
    SortLog(*log, order, progress);
    benchmark::DoNotOptimize(log->Count());
    state.PauseTiming();
    log.reset();
    state.ResumeTiming();
  }
  SetRates(state, kRecords, 0);
}

void BM_SortByCall(benchmark::State& state) { SortBenchmark(state, SortOrder::ByCall); }
void BM_SortByDate(benchmark::State& state) { SortBenchmark(state, SortOrder::ByDate); }

BENCHMARK(BM_TouchCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByCall)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
