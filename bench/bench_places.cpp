// The Wkd/Cfm research over a log of a million synthetic QSOs against a 5,000-entry place
// list, beside a plain walk over the same fields of the same records; the place-name file
// load of that list beside reading its bytes; and the load of the master list the build
// makes (every JCC/JCG place and the DX entities), beside reading its bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

#include "common/AtomicFile.h"
#include "common/NullInteraction.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"

namespace {

using namespace zurozi;

struct World {
  NullProgress progress;
  NullPrompter prompter;
  NullWaitBox wait;
  TLog log{progress, prompter};
  TJccList list{"", "/nonexistent/ZurozI.JCD", {progress, prompter, wait}};

  World() {
    SyntheticLog gen(1);
    for (int i = 0; i < 1000000; ++i) log.Append(gen.Next());
    // The places the log names first, then cities, guns and towns up to 5,000 entries.
    auto add = [&](const std::string& number) {
      if (list.FindByNumber(number)) return;
      auto e = std::make_shared<TJccItem>();
      e->SetNumber(number);
      e->PlaceName = "place " + number;
      list.Append(e);
    };
    for (std::size_t i = 0; i < log.Count(); ++i) {
      const std::string& n = log.Get(i)->JCCG;
      if (n.empty()) continue;
      add(n.substr(0, 2));
      if (n.size() == 6) add(n.substr(0, 4));
      add(n);
    }
    char number[32];
    for (int pref = 1; pref <= 47 && list.Count() < 5000; ++pref) {
      std::snprintf(number, sizeof number, "%02d", pref);
      add(number);
      for (int city = 1; city <= 60 && list.Count() < 5000; ++city) {
        std::snprintf(number, sizeof number, "%02d%02d", pref, city);
        add(number);
        std::snprintf(number, sizeof number, "%02d%03d", pref, city);
        add(number);
        std::snprintf(number, sizeof number, "%02d%03dA", pref, city);
        add(number);
      }
    }
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_Research(benchmark::State& state) {
  World& w = TheWorld();
  PlaceMarks marks(w.list, w.progress);
  for (auto _ : state) marks.Research(w.log);
  state.counters["records"] = static_cast<double>(w.log.Count());
  state.counters["places"] = static_cast<double>(w.list.Count());
}
BENCHMARK(BM_Research)->Unit(benchmark::kMillisecond);

// The same fields of the same records, only read.
void BM_ReadMarkFields(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < w.log.Count(); ++i) {
      const TLogItem& r = *w.log.Get(i);
      sum += r.JCCG.size() + r.Freq.size() + r.EmType.size() + r.QslFlags + r.QslRoute;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadMarkFields)->Unit(benchmark::kMillisecond);

// The list written once to a temporary file, removed at exit.
struct PlaceFile {
  std::string path = "/tmp/bench_places_" + std::to_string(::getpid()) + ".JCD";
  PlaceFile() { TheWorld().list.SaveToFile(path); }
  ~PlaceFile() { std::remove(path.c_str()); }
};

const std::string& PlaceFilePath() {
  static const PlaceFile file;
  return file.path;
}

void BM_LoadPlaceFile(benchmark::State& state) {
  World& w = TheWorld();
  const std::string& path = PlaceFilePath();
  for (auto _ : state) {
    TJccList list("", "/nonexistent/ZurozI.JCD", {w.progress, w.prompter, w.wait});
    list.LoadFromFile(path);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_LoadPlaceFile)->Unit(benchmark::kMicrosecond);

void BM_ReadPlaceFileBytes(benchmark::State& state) {
  const std::string& path = PlaceFilePath();
  std::size_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = ReadWholeFile(path).size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadPlaceFileBytes)->Unit(benchmark::kMicrosecond);

// The master list as a station without its own list loads it at start-up.
void BM_LoadMasterList(benchmark::State& state) {
  NullProgress progress;
  NullPrompter prompter;
  NullWaitBox wait;
  std::size_t count = 0;
  for (auto _ : state) {
    TJccList list("", ZUROZI_MASTER_PLACES, {progress, prompter, wait});
    list.LoadFromFile(ZUROZI_MASTER_PLACES);
    benchmark::DoNotOptimize(count = list.Count());
  }
  state.counters["entries"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadMasterList)->Unit(benchmark::kMicrosecond);

void BM_ReadMasterListBytes(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = ReadWholeFile(ZUROZI_MASTER_PLACES).size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadMasterListBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
