// CSV and HAMLOG export and import of a generated log of 1,000,000 records, beside the time
// needed just to read (and, for the exports, to write) the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>


#include "BenchSupport.h"
#include "common/AtomicFile.h"
#include "common/Clock.h"
#include "logstore/Export.h"
#include "logstore/TextImport.h"

namespace {

using namespace zurozi;
using namespace zurozi::bench;

constexpr long kRecords = 1000000;

std::string TextFile(ExportFormat format) {
  return format == ExportFormat::Csv ? "/tmp/zurozi-bench-1M.csv" : "/tmp/zurozi-bench-1M.ham";
}

// The exported file of each format, written once.
const std::string& ExportedFile(ExportFormat format) {
  static std::map<ExportFormat, std::string> files;
  auto it = files.find(format);
  if (it != files.end()) return it->second;
  ExportLogRange(LoadedLog(kRecords), TextFile(format), format, 1, kRecords);
  return files[format] = TextFile(format);
}

void BM_ReadTextBytes(benchmark::State& state, ExportFormat format) {
  const std::string& path = ExportedFile(format);
  std::size_t size = 0;
  for (auto _ : state) size = ReadBytes(path);
  SetRates(state, kRecords, size);
}

// The floor of an export: the same bytes written through the atomic writer (with fsync).
void BM_WriteTextBytes(benchmark::State& state, ExportFormat format) {
  const std::string bytes = ReadWholeFile(ExportedFile(format));
  const std::string out = TextFile(format) + ".floor";
  for (auto _ : state) WriteFileAtomically(out, bytes);
  ::unlink(out.c_str());
  SetRates(state, kRecords, bytes.size());
}

void BM_Export(benchmark::State& state, ExportFormat format) {
  const TLog& log = LoadedLog(kRecords);
  const std::string out = TextFile(format) + ".out";
  for (auto _ : state) ExportLogRange(log, out, format, 1, kRecords);
  const std::size_t size = ReadBytes(out);
  ::unlink(out.c_str());
  SetRates(state, kRecords, size);
}

void BM_Import(benchmark::State& state, ExportFormat format) {
  const std::string& path = ExportedFile(format);
  const std::size_t size = ReadBytes(path);
  SystemClock clock;
  for (auto _ : state) {
    TLog log(progress, prompter);
    const ImportReport r = ImportTextFile(
        log, path, format == ExportFormat::Csv ? TextFormat::Csv : TextFormat::Hamlog, clock);
    if (!r.complete || r.added != static_cast<std::size_t>(kRecords)) state.SkipWithError("import stopped");
    state.PauseTiming();  // freeing the records is not part of an import
    log.Clear();
    state.ResumeTiming();
  }
  SetRates(state, kRecords, size);
}

BENCHMARK_CAPTURE(BM_ReadTextBytes, csv, ExportFormat::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteTextBytes, csv, ExportFormat::Csv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Export, csv, ExportFormat::Csv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Import, csv, ExportFormat::Csv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadTextBytes, hamlog, ExportFormat::Hamlog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteTextBytes, hamlog, ExportFormat::Hamlog)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Export, hamlog, ExportFormat::Hamlog)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Import, hamlog, ExportFormat::Hamlog)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
