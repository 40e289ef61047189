// The log list over a large log: opening it, jumping to the end, scrolling a page and
// rebuilding its rows, each followed by a full paint of the grid, beside painting the same
// grid over an empty log. Runs on Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <cstdlib>
#include <map>

#include "common/NullInteraction.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "views/ColumnOrder.h"
#include "views/ui/TLogView.h"

namespace {

using namespace zurozi;
using namespace zurozi::ui;

ColumnOrder order;


// Paints the whole grid at once, as the screen would after the step.
void Paint(TLogView& view) {
  view.Grid().viewport()->repaint();
  view.Grid().verticalHeader()->viewport()->repaint();
  QApplication::processEvents();
}

void ShowView(TLogView& view) {
  view.resize(1000, 700);
  view.show();
  Paint(view);
}

void BM_OpenAndPaint(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  for (auto _ : state) {
    TLogView view(log, order);
    ShowView(view);
  }
  state.counters["records"] = static_cast<double>(log.Count());
}

void BM_JumpToEnd(benchmark::State& state) {
  TLogView view(bench::GeneratedLog(state.range(0)), order);
  ShowView(view);
  for (auto _ : state) {
    view.JumpToTop();
    view.JumpToEnd();
    Paint(view);
  }
}

void BM_ScrollOnePage(benchmark::State& state) {
  TLogView view(bench::GeneratedLog(state.range(0)), order);
  ShowView(view);
  view.JumpToTop();
  QScrollBar* bar = view.Grid().verticalScrollBar();
  for (auto _ : state) {
    bar->triggerAction(bar->value() + bar->pageStep() < bar->maximum()
                           ? QAbstractSlider::SliderPageStepAdd
                           : QAbstractSlider::SliderToMinimum);
    Paint(view);
  }
}

void BM_RebuildRows(benchmark::State& state) {
  TLogView view(bench::GeneratedLog(state.range(0)), order);
  ShowView(view);
  for (auto _ : state) {
    view.RecordsRebuilt();
    Paint(view);
  }
}

void BM_FontChanged(benchmark::State& state) {
  TLogView view(bench::GeneratedLog(state.range(0)), order);
  ShowView(view);
  QFont fonts[2] = {QFont(QStringLiteral("IPAGothic"), 11), QFont(QStringLiteral("IPAGothic"), 12)};
  int i = 0;
  for (auto _ : state) {
    view.TakeFont(fonts[i ^= 1]);
    Paint(view);
  }
}

BENCHMARK(BM_OpenAndPaint)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToEnd)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePage)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRows)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontChanged)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
