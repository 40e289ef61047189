// The print runs' work over generated logs: the sorted list of a log run, the pages of log
// sheets and of cards drawn into a display list, and the layout file read beside a plain
// copy of its bytes.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <map>
#include <memory>
#include <string>

#include "common/Interaction.h"
#include "logstore/ByteSource.h"
#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "printing/CardRun.h"
#include "printing/CommandCatalogue.h"
#include "printing/LayoutFile.h"
#include "printing/LogRun.h"
#include "common/StoppableProgress.h"

namespace {

using namespace zurozi;
using namespace zurozi::printing;

// Measures every string as 7 units wide per byte and 15 high, whatever the font, so layout work
// does not depend on real fonts; "JA1ZZZ" (6 bytes) comes out as 42 by 15.
class ByteMeasurer : public TextMeasurer {
 public:
  TextExtent Measure(const PrnFont&, const std::string& text) const override {
    return {static_cast<int>(text.size()) * 7, 15};
  }
};

using bench::progress;
using bench::prompter;
const ByteMeasurer measurer;
// Shared by every Create call and by ReadLayout below; it points at measurer, which is defined
// first so that it is already built when this object is initialised.
const DesignContext design{"JA1ZZZ", {2026, 12, 12, 21, 30, 0}, {}, &measurer};


// A log sheet of ten columns and 40 lines with a title and a page number; a card of twelve
// text items, a frame and a rule.
PrintLayout SheetLayout() {
  PrintLayout sheet;
  const PageMetrics a4 = PageMetrics::EdgeToEdge(210, 297);
  // Each of the ten numbers becomes a column item, fitted against an A4 page with no margins.
  for (int n : {62, 33, 34, 2, 36, 37, 38, 39, 24, 25})
    sheet.AddColumn(TPrnCommand::Create(n, KindColumn, design), a4, prompter);
  // BM_LogPages reads this value back through LinesPerPage() when it builds its list, so the
  // list's page breaks match the sheet.
  sheet.SetLinesPerPage(40, a4);
  sheet.Items.push_back(TPrnCommand::Create(0, KindText, design));
  sheet.Items.push_back(TPrnCommand::Create(CmdPageOfPages, KindText, design));
  return sheet;
}

PrintLayout CardLayout() {
  PrintLayout card;
  for (int n : {CmdRectangle, CmdLine}) card.Items.push_back(TPrnCommand::Create(n, KindShape, design));
  // Twelve distinct numbers, each made into a text item.
  for (int n : {3, 33, 34, 38, 39, 36, 24, 25, 0, 4, 74, 75}) {
    auto item = TPrnCommand::Create(n, KindText, design);
    // Spreads the items down the card by their number: item 0 sits at 0, item 74 at 1480.
    item->Top = 20 * n;
    card.Items.push_back(std::move(item));
  }
  return card;
}

// Only a record rate: the count is multiplied by the iterations and divided by the time, with no
// bytes counter as bench::SetRates adds.
void Counters(benchmark::State& state, long records) {
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LogListByCall(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  LogRunOptions options;
  options.Sort = SortCall;
  for (auto _ : state) {
    // The list is rebuilt inside the loop, so the sort by call is part of the timed work.
    PrintList list = BuildLogList({log, LogNormal, options, nullptr}, 40, progress);
    benchmark::DoNotOptimize(list.Sorted().data());
  }
  Counters(state, state.range(0));
}
BENCHMARK(BM_LogListByCall)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_LogPages(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  const PrintLayout sheet = SheetLayout();
  PrintStation station;
  // Built once outside the loop, so only the page composition is timed.
  PrintList list = BuildLogList({log, LogNormal, {}, nullptr}, sheet.LinesPerPage(), progress);
  const auto& records = list.Sorted();
  std::size_t pages = 0;
  for (auto _ : state) {
    NullStoppableProgress quiet;
    DisplayList doc = ComposeLogPages(records, sheet, station, PageMetrics::EdgeToEdge(210, 297),
                                      design.now, quiet);
    pages = doc.PageCount();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
  // The rate uses the size of the built list rather than state.range(0).
  Counters(state, static_cast<long>(records.size()));
}
BENCHMARK(BM_LogPages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Cards(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  const PrintLayout card = CardLayout();
  PrintStation station;
  CardRunOptions options;
  // Set before the list is built, so the same options reach both BuildCardList and ComposeCards.
  options.AllPrint = true;
  PrintList list = BuildCardList({log, CardNormal, options, nullptr, nullptr, {}, {}}, progress);
  const auto& records = list.Sorted();
  for (auto _ : state) {
    NullStoppableProgress quiet;
    DisplayList doc = ComposeCards(records, card, station, options, PageMetrics::EdgeToEdge(100, 148), quiet);
    benchmark::DoNotOptimize(doc.PageCount());
  }
  Counters(state, static_cast<long>(records.size()));
}
BENCHMARK(BM_Cards)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

const std::string& LayoutBytes() {
  // Built once on first use: the card's items plus the sheet's ten columns, written into a string.
  static const std::string bytes = [] {
    PrintLayout layout = CardLayout();
    for (auto& c : SheetLayout().Columns) layout.Columns.push_back(std::move(c));
    StringSink sink;
    {
      // The writer has its own block, so it is destroyed before sink.bytes is taken.
      TWriter w(sink);
      WriteLayout(layout, w);
    }
    return sink.bytes;
  }();
  return bytes;
}

// The floor: the layout's bytes copied.
void BM_LayoutBytesCopy(benchmark::State& state) {
  for (auto _ : state) {
    // Copies the whole cached string each time, the floor for BM_LayoutRead.
    std::string copy = LayoutBytes();
    benchmark::DoNotOptimize(copy.data());
  }
  // Iterations times the byte size, so this rate and BM_LayoutRead's compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LayoutBytes().size()));
}
BENCHMARK(BM_LayoutBytesCopy);

void BM_LayoutRead(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh layout each iteration, so every read starts empty.
    PrintLayout layout;
    MemorySource source(LayoutBytes());
    TReader reader(source);
    // Given the same design context that made the items in the first place.
    ReadLayout(layout, reader, design, prompter);
    benchmark::DoNotOptimize(layout.Items.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LayoutBytes().size()));
}
BENCHMARK(BM_LayoutRead);

}  // namespace
