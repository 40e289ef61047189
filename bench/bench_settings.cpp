// Loading and saving the whole settings catalogue, beside the time needed just to read the
// same bytes. The file is a full one: every key, window sections, and long pick lists.
#include <benchmark/benchmark.h>

#include <string>

#include "common/AtomicFile.h"
#include "settings/DisplayOrder.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "settings/WindowPlacement.h"

namespace {

using namespace zurozi;

// A settings file as a station that has used the program for years has one.
const std::string& SettingsFile() {
  static const std::string path = [] {
    std::string p = "/tmp/zurozi-bench-settings.INI";
    TSettings s;
    for (int i = 0; i < 200; ++i) s.Rmks.Items.push_back("remark number " + std::to_string(i));
    for (int i = 0; i < 50; ++i) s.MyRig.Items.push_back("RIG-" + std::to_string(i));
    for (int i = 0; i < 20; ++i) s.CallHistory.Items.push_back("JA" + std::to_string(i) + "ZZZ");
    ProfileFile ini = ProfileFile::FromText(p, "");
    for (const char* section : {"Main", "DataInput", "DataInput2", "LogView", "SearchView", "WkdCfmView"}) {
      WritePosition(ini, section, {10, 20, 800, 600});
      WriteWindowState(ini, section, WindowState::Normal);
    }
    WriteColumnOrder(ini, DefaultOrder(kLogColumnCount));
    s.SaveSettings(ini);
    WriteFileAtomically(p, ini.Text());
    return p;
  }();
  return path;
}

void BM_ReadBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(SettingsFile()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ReadWholeFile(SettingsFile()).size()));
}
BENCHMARK(BM_ReadBytes);

// Start-up: one read of the file, every key of the catalogue.
void BM_LoadSettings(benchmark::State& state) {
  for (auto _ : state) {
    TSettings s;
    s.LoadSettingsFile(SettingsFile());
    benchmark::DoNotOptimize(s.Rmks.Items.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ReadWholeFile(SettingsFile()).size()));
}
BENCHMARK(BM_LoadSettings);

// Exit: one read, every key written, one atomic write with fsync.
void BM_SaveSettings(benchmark::State& state) {
  TSettings s;
  s.LoadSettingsFile(SettingsFile());
  int flip = 0;
  for (auto _ : state) {
    s.AutoSaveInt = 300 + (flip ^= 1);  // a change, so that the file is really written
    s.SaveSettingsFile(SettingsFile());
  }
}
BENCHMARK(BM_SaveSettings);

}  // namespace
