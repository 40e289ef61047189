// The place-name list form over a list of 5,000 places: filled with the places a search by
// one hiragana lists and painted, and filled with the whole list at a number and painted,
// beside painting the empty form; opened in maintenance mode over the whole list, and the
// list taking the form's pairs after OK. Runs on Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QListView>

#include <cstdlib>

#include "entry/PlaceSearch.h"
#include "places/ui/PlaceListBox.h"
#include "places/ui/TJccJcgLstForm.h"

namespace {

using namespace zurozi;

NullWaitBox wait;

TJccList& Places() {
  static TJccList places{"", "/nonexistent/ZurozI.JCD", {bench::progress, bench::prompter, wait}};
  if (places.Count() == 0) {
    bench::FillFiveThousandPlaces(places);
    // Every third place worked on 7 MHz, every ninth confirmed there.
    for (std::size_t i = 0; i < places.Count(); i += 3) places.Item(i).WkdMask[0] = 0x0004;
    for (std::size_t i = 0; i < places.Count(); i += 9) places.Item(i).CfmMask[0] = 0x0004;
  }
  return places;
}

// The pairs the list form is filled with for these entries, as the entry dialogs make them.
std::vector<TJccPair> PairsOf(const std::vector<TJccItem*>& entries) {
  std::vector<TJccPair> pairs;
  pairs.reserve(entries.size());
  for (TJccItem* e : entries)
    pairs.push_back({std::string(), std::shared_ptr<TJccItem>(std::shared_ptr<TJccItem>(), e)});
  return pairs;
}

ui::TJccJcgLstForm& Form() {
  static ui::TJccJcgLstForm* form = [] {
    auto* f = new ui::TJccJcgLstForm(bench::prompter);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *form;
}

void Paint(ui::TJccJcgLstForm& form) {
  form.ListBox1->viewport()->repaint();
  QApplication::processEvents();
}

// A search by "か" in area 1 with learning on: the matches found and sorted, the form filled
// and painted with the first selected, then emptied.
void BM_KanaSearchFillsTheForm(benchmark::State& state) {
  TJccList& places = Places();
  ui::TJccJcgLstForm& form = Form();
  std::size_t listed = 0;
  for (auto _ : state) {
    const auto entries = KanaMatches(places, SJ("か"), 1, false, true);
    listed = entries.size();
    form.SetItems(PairsOf(entries));
    form.Select(0);
    Paint(form);
    form.Clear();
  }
  state.counters["listed"] = static_cast<double>(listed);
}

// The check by number: the whole list, the middle entry selected, painted, emptied.
void BM_WholeListFillsTheForm(benchmark::State& state) {
  TJccList& places = Places();
  ui::TJccJcgLstForm& form = Form();
  for (auto _ : state) {
    form.SetItems(places.Pairs());
    form.Select(static_cast<int>(places.Count() / 2));
    Paint(form);
    form.Clear();
  }
  state.counters["listed"] = static_cast<double>(places.Count());
}

// The floor: painting the empty form.
void BM_PaintEmptyForm(benchmark::State& state) {
  ui::TJccJcgLstForm& form = Form();
  form.Clear();
  for (auto _ : state) Paint(form);
}

// The maintenance list opened: the whole list filled, the middle entry selected, the form
// put in maintenance mode, shown and painted; then hidden and emptied again.
void BM_OpenMaintenanceList(benchmark::State& state) {
  TJccList& places = Places();
  ui::TJccJcgLstForm& form = Form();
  form.hide();
  for (auto _ : state) {
    form.SetItems(places.Pairs());
    form.Select(static_cast<int>(places.Count() / 2));
    form.SetMaintenance(&places);
    form.show();
    Paint(form);
    state.PauseTiming();
    form.hide();
    form.Clear();
    form.SetMaintenance(nullptr);
    state.ResumeTiming();
  }
  form.show();
  state.counters["listed"] = static_cast<double>(places.Count());
}

// OK in maintenance mode: the place-name list takes the form's 5,000 pairs (its look-up
// rebuilt at the next search by number).
void BM_ListTakesTheMaintainedPairs(benchmark::State& state) {
  TJccList& places = Places();
  ui::TJccJcgLstForm& form = Form();
  form.SetItems(places.Pairs());
  for (auto _ : state) {
    places.ReplacePairs(form.Pairs());
    benchmark::DoNotOptimize(places.FindByNumber("01"));
  }
  form.Clear();
}

BENCHMARK(BM_KanaSearchFillsTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeListFillsTheForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintEmptyForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMaintenanceList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTakesTheMaintainedPairs)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
