// Load and save of a generated log, beside the time needed just to read the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "logstore/TLog.h"

namespace {

using namespace zurozi;
using bench::progress;
using bench::prompter;

// The floor: the file's bytes read through a buffer, nothing decoded.
void BM_ReadBytes(benchmark::State& state) {
  const std::string& path = bench::GeneratedLogFile(state.range(0));
  std::size_t size = 0;
  for (auto _ : state) size = bench::ReadBytes(path);
  bench::SetRates(state, state.range(0), size);
}

void BM_Load(benchmark::State& state) {
  const std::string& path = bench::GeneratedLogFile(state.range(0));
  const std::size_t size = bench::ReadBytes(path);
  for (auto _ : state) {
    TLog log(progress, prompter);
    log.Load(path);
    benchmark::DoNotOptimize(log.Count());
    state.PauseTiming();  // freeing the records is not part of a load
    log.Clear();
    state.ResumeTiming();
  }
  bench::SetRates(state, state.range(0), size);
}

void BM_Save(benchmark::State& state) {
  const std::string& path = bench::GeneratedLogFile(state.range(0));
  const std::size_t size = bench::ReadBytes(path);
  TLog log(progress, prompter);
  log.Load(path);
  log.SetLogPath("/tmp/zurozi-bench-save.RVK");
  for (auto _ : state) log.Save(true);
  ::unlink("/tmp/zurozi-bench-save.RVK");
  bench::SetRates(state, state.range(0), size);
}

BENCHMARK(BM_ReadBytes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
