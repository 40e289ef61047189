// Load and save of a generated log, beside the time needed just to read the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <cstdio>
#include <map>
#include <string>

#include "common/AtomicFile.h"
#include "common/Interaction.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"

namespace {

using namespace zurozi;

class SilentPrompter : public Prompter {
 public:
  Answer message(MsgType, MsgButtons, const std::string&) override { return Answer::Ok; }
  std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

NullProgress progress;
SilentPrompter prompter;

// The generated log file of n records, made once per size.
const std::string& LogFile(long n) {
  static std::map<long, std::string> files;
  auto it = files.find(n);
  if (it != files.end()) return it->second;
  std::string path = "/tmp/zurozi-bench-" + std::to_string(n) + ".RVK";
  TLog log(progress, prompter);
  SyntheticLog gen(1);
  for (long i = 0; i < n; ++i) log.Append(gen.Next());
  log.WriteTo("", path, false);
  return files[n] = path;
}

void SetCounters(benchmark::State& state, long records, std::size_t bytes) {
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: the file's bytes read through the same 64 KiB buffer the log reader uses.
void BM_ReadBytes(benchmark::State& state) {
  const std::string& path = LogFile(state.range(0));
  std::size_t size = 0;
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY);
    size = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) size += static_cast<std::size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
  }
  SetCounters(state, state.range(0), size);
}

void BM_Load(benchmark::State& state) {
  const std::string& path = LogFile(state.range(0));
  std::size_t size = ReadWholeFile(path).size();
  for (auto _ : state) {
    TLog log(progress, prompter);
    log.Load(path);
    benchmark::DoNotOptimize(log.Count());
    state.PauseTiming();  // freeing the records is not part of a load
    log.Clear();
    state.ResumeTiming();
  }
  SetCounters(state, state.range(0), size);
}

void BM_Save(benchmark::State& state) {
  const std::string& path = LogFile(state.range(0));
  std::size_t size = ReadWholeFile(path).size();
  TLog log(progress, prompter);
  log.Load(path);
  log.SetLogPath("/tmp/zurozi-bench-save.RVK");
  for (auto _ : state) log.Save(true);
  ::unlink("/tmp/zurozi-bench-save.RVK");
  SetCounters(state, state.range(0), size);
}

BENCHMARK(BM_ReadBytes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
