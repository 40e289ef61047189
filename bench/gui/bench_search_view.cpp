// The search result window over a large log: a call-sign search and the result window
// showing what it found, painted whole, as the operator waits for it after F3. Beside it the
// same window showing no result (the paint floor) and the search alone. Runs on Qt's
// offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QHeaderView>

#include "common/NullInteraction.h"
#include "logstore/Search.h"
#include "logstore/TLog.h"
#include "views/ColumnOrder.h"
#include "views/ui/TSearchView.h"

namespace {

using namespace zurozi;
using namespace zurozi::ui;

ColumnOrder order;

// Paints the whole grid at once, as the screen would after the step.
void Paint(TSearchView& view) {
  view.Grid().viewport()->repaint();
  view.Grid().verticalHeader()->viewport()->repaint();
  QApplication::processEvents();
}

// Search by a call-sign pattern and show the results: the step behind F3.
void SearchAndShow(benchmark::State& state, const char* pattern) {
  TLog& log = bench::GeneratedLog(state.range(0));
  TSearchView view(log, order);
  view.resize(1000, 700);
  view.show();
  Paint(view);
  NullStatusPanel status;
  std::size_t found = 0;
  for (auto _ : state) {
    SearchResult r = SearchByCall(log, pattern, status);
    found = r.records.size();
    view.ShowResults(std::move(r.records), r.title, TSearchView::CurrentRow::LastResult);
    Paint(view);
  }
  state.counters["found"] = static_cast<double>(found);
}

void BM_SearchPrefixAndShow(benchmark::State& state) { SearchAndShow(state, "JA1*"); }
void BM_SearchCallAndShow(benchmark::State& state) { SearchAndShow(state, "JH1ABC"); }

// The search alone, without the window.
void BM_SearchOnly(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  NullStatusPanel status;
  for (auto _ : state) benchmark::DoNotOptimize(SearchByCall(log, "JA1*", status));
}

BENCHMARK(BM_SearchPrefixAndShow)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCallAndShow)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOnly)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
