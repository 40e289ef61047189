// What the search, sort and exchange benchmarks share: a generated log file per size and
// the log loaded from it, the file floor, and the rate counters.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <cstdio>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "common/NullInteraction.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "places/TJccList.h"
#include "text/Cp932Convert.h"

namespace zurozi::bench {

inline NullProgress progress;
inline NullPrompter prompter;

// The generated log file of n records (seed 1), written once per size and run.
inline const std::string& GeneratedLogFile(long n) {
  static std::map<long, std::string> files;
  auto it = files.find(n);
  if (it != files.end()) return it->second;
  const std::string path = "/tmp/zurozi-bench-log-" + std::to_string(n) + ".RVK";
  TLog log(progress, prompter);
  SyntheticLog gen(1);
  for (long i = 0; i < n; ++i) log.Append(gen.Next());
  log.WriteTo("", path, false);
  return files[n] = path;
}

// A generated log of n records (seed 1) made in memory once per size, for the benchmarks
// that need records but no file.
inline TLog& GeneratedLog(long n) {
  static std::map<long, std::unique_ptr<TLog>> logs;
  auto& log = logs[n];
  if (!log) {
    log = std::make_unique<TLog>(progress, prompter);
    SyntheticLog gen(1);
    for (long i = 0; i < n; ++i) log->Append(gen.Next());
  }
  return *log;
}

// The generated log of n records, loaded once and kept for the benchmarks that only read it.
inline const TLog& LoadedLog(long n) {
  static std::map<long, std::unique_ptr<TLog>> logs;
  auto& log = logs[n];
  if (!log) {
    log = std::make_unique<TLog>(progress, prompter);
    log->Load(GeneratedLogFile(n));
  }
  return *log;
}

// Fills a place-name list with 5,000 places: prefectures, then cities, guns and towns, each
// with a reading of four hiragana drawn from the initials.
inline void FillFiveThousandPlaces(TJccList& places) {
  const std::string& initials = SJ(
      "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
  const std::size_t kana = initials.size() / 2;
  std::uint32_t seed = 1;
  auto reading = [&] {
    std::string r;
    for (int i = 0; i < 4; ++i) {
      seed = seed * 1103515245u + 12345u;
      r += initials.substr((seed >> 16) % kana * 2, 2);
    }
    return r;
  };
  auto add = [&](const std::string& number) {
    if (places.Count() >= 5000 || places.FindByNumber(number)) return;
    auto e = std::make_shared<TJccItem>();
    e->SetNumber(number);
    e->PlaceName = "place " + number;
    e->Reading = reading();
    places.Append(e);
  };
  char number[32];
  for (int pref = 1; pref <= 47; ++pref) {
    std::snprintf(number, sizeof number, "%02d", pref);
    add(number);
  }
  for (int city = 1; places.Count() < 5000; ++city)
    for (int pref = 1; pref <= 47; ++pref) {
      std::snprintf(number, sizeof number, "%02d%02d", pref, city);
      add(number);
      std::snprintf(number, sizeof number, "%02d%03d", pref, city);
      add(number);
      std::snprintf(number, sizeof number, "%02d%03dA", pref, city);
      add(number);
    }
}

// The floor: the file's bytes read through a 1 MiB buffer; yields the byte count.
inline std::size_t ReadBytes(const std::string& path) {
  static std::vector<char> buffer(1 << 20);
  std::size_t size = 0;
  const int fd = ::open(path.c_str(), O_RDONLY);
  for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) size += static_cast<std::size_t>(n);
  ::close(fd);
  benchmark::DoNotOptimize(buffer.data());
  return size;
}

inline void SetRates(benchmark::State& state, long records, std::size_t bytes) {
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(records),
                                                   benchmark::Counter::kIsIterationInvariantRate);
  if (bytes > 0)
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace zurozi::bench
