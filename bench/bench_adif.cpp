// ADIF export and import (ADI and ADX) of a generated log of 1,000,000 records, beside the
// time needed just to read (and, for the exports, to write) the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "common/AtomicFile.h"
#include "common/Clock.h"
#include "logstore/AdifExport.h"
#include "logstore/AdifImport.h"

namespace {

using namespace zurozi;
using namespace zurozi::bench;

constexpr long kRecords = 1000000;

std::string AdifFile(AdifFormat format) {
  return format == AdifFormat::Adi ? "/tmp/zurozi-bench-1M.adi" : "/tmp/zurozi-bench-1M.adx";
}

// The exported file of each form, written once.
const std::string& ExportedFile(AdifFormat format) {
  static std::map<AdifFormat, std::string> files;
  auto it = files.find(format);
  if (it != files.end()) return it->second;
  SystemClock clock;
  ExportLogRangeAdif(LoadedLog(kRecords), AdifFile(format), format, 1, kRecords, clock);
  return files[format] = AdifFile(format);
}

void BM_ReadAdifBytes(benchmark::State& state, AdifFormat format) {
  const std::string& path = ExportedFile(format);
  std::size_t size = 0;
  for (auto _ : state) size = ReadBytes(path);
  SetRates(state, kRecords, size);
}

// The floor of an export: the same bytes written through the atomic writer (with fsync).
void BM_WriteAdifBytes(benchmark::State& state, AdifFormat format) {
  const std::string bytes = ReadWholeFile(ExportedFile(format));
  const std::string out = AdifFile(format) + ".floor";
  for (auto _ : state) WriteFileAtomically(out, bytes);
  ::unlink(out.c_str());
  SetRates(state, kRecords, bytes.size());
}

void BM_ExportAdif(benchmark::State& state, AdifFormat format) {
  const TLog& log = LoadedLog(kRecords);
  const std::string out = AdifFile(format) + ".out";
  SystemClock clock;
  for (auto _ : state) ExportLogRangeAdif(log, out, format, 1, kRecords, clock);
  const std::size_t size = ReadBytes(out);
  ::unlink(out.c_str());
  SetRates(state, kRecords, size);
}

// Into an empty log: every record is new.
void BM_ImportAdif(benchmark::State& state, AdifFormat format) {
  const std::string& path = ExportedFile(format);
  const std::size_t size = ReadBytes(path);
  for (auto _ : state) {
    TLog log(progress, prompter);
    const AdifImportReport r = ImportAdifFile(log, path, format);
    if (!r.complete || r.skipped != 0) state.SkipWithError("import stopped or passed records over");
    state.PauseTiming();  // freeing the records is not part of an import
    log.Clear();
    state.ResumeTiming();
  }
  SetRates(state, kRecords, size);
}

BENCHMARK_CAPTURE(BM_ReadAdifBytes, adi, AdifFormat::Adi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAdifBytes, adi, AdifFormat::Adi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ExportAdif, adi, AdifFormat::Adi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportAdif, adi, AdifFormat::Adi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadAdifBytes, adx, AdifFormat::Adx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAdifBytes, adx, AdifFormat::Adx)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ExportAdif, adx, AdifFormat::Adx)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportAdif, adx, AdifFormat::Adx)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
