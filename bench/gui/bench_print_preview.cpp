// The print runs in the program: 1,000 cards made and opened in the preview, a page flip in
// the preview, and a log print of 100,000 QSOs written as a PDF. Wall time, on Qt's
// offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "common/StoppableProgress.h"
#include "printing/CardRun.h"
#include "printing/CommandCatalogue.h"
#include "printing/LogRun.h"
#include "printing/PrintStation.h"
#include "printing/ui/TPrevForm.h"
#include "printing/ui/paint/PdfReportTarget.h"
#include "printing/ui/paint/QtTextMeasurer.h"

namespace {

using namespace zurozi;
using namespace zurozi::printing;

const DesignContext& Design() {
  static const QtTextMeasurer measurer;
  static const DesignContext design{"JA1ZZZ", {2026, 12, 12, 21, 30, 0}, {}, &measurer};
  return design;
}

// A card of twelve text items, a frame and a rule; a log sheet of ten columns and 40 lines
// with a title and the page number.
PrintLayout CardLayout() {
  PrintLayout card;
  for (int n : {CmdRectangle, CmdLine}) card.Items.push_back(TPrnCommand::Create(n, KindShape, Design()));
  for (int n : {3, 33, 34, 38, 39, 36, 24, 25, 0, 4, 74, 75}) {
    auto item = TPrnCommand::Create(n, KindText, Design());
    item->Top = 20 * n;
    card.Items.push_back(std::move(item));
  }
  return card;
}

PrintLayout SheetLayout() {
  PrintLayout sheet;
  const PageMetrics a4 = PageMetrics::EdgeToEdge(210, 297);
  for (int n : {62, 33, 34, 2, 36, 37, 38, 39, 24, 25})
    sheet.AddColumn(TPrnCommand::Create(n, KindColumn, Design()), a4, bench::prompter);
  sheet.SetLinesPerPage(40, a4);
  sheet.Items.push_back(TPrnCommand::Create(0, KindText, Design()));
  sheet.Items.push_back(TPrnCommand::Create(CmdPageOfPages, KindText, Design()));
  return sheet;
}

const PageMetrics kPostcard = PageMetrics::EdgeToEdge(100, 148);

ui::TPrevForm& Preview() {
  static ui::TPrevForm* preview = new ui::TPrevForm(bench::prompter);
  return *preview;
}

// The page on show painted, as the screen would get it.
QPixmap Paint(ui::TPrevForm& preview) { return preview.findChild<QScrollArea*>()->widget()->grab(); }

// The cards of a run made from the log and the preview opened on them, until its first
// page is painted.
void BM_CardsToPreview(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  const PrintLayout card = CardLayout();
  const PrintStation station;
  CardRunOptions options;
  options.AllPrint = true;
  options.NotPrintNoQSL = false;
  ui::TPrevForm& preview = Preview();
  for (auto _ : state) {
    NullStoppableProgress quiet;
    PrintList list = BuildCardList({log, CardNormal, options, nullptr, nullptr, {}, {}}, quiet);
    const DisplayList doc = ComposeCards(list.Sorted(), card, station, options, kPostcard, quiet);
    QTimer::singleShot(0, &preview, [&preview] {
      benchmark::DoNotOptimize(Paint(preview).cacheKey());
      preview.CloseBtn->click();
    });
    preview.Execute(doc, kPostcard, {}, {});
    state.counters["pages"] = static_cast<double>(doc.PageCount());
  }
}
BENCHMARK(BM_CardsToPreview)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The next page shown and painted (back to the first after the last).
void BM_PreviewPageFlip(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(1000);
  const PrintLayout card = CardLayout();
  const PrintStation station;
  CardRunOptions options;
  options.AllPrint = true;
  NullStoppableProgress quiet;
  PrintList list = BuildCardList({log, CardNormal, options, nullptr, nullptr, {}, {}}, quiet);
  const DisplayList doc = ComposeCards(list.Sorted(), card, station, options, kPostcard, quiet);
  ui::TPrevForm& preview = Preview();
  QTimer::singleShot(0, &preview, [&preview, &state] {
    for (auto _ : state) {
      if (preview.NextPageBtn->isEnabled()) preview.NextPageBtn->click();
      else preview.FirstPageBtn->click();
      benchmark::DoNotOptimize(Paint(preview).cacheKey());
    }
    preview.CloseBtn->click();
  });
  preview.Execute(doc, kPostcard, {}, {});
}
BENCHMARK(BM_PreviewPageFlip)->Unit(benchmark::kMillisecond)->UseRealTime();

// A log print of the whole log on A4 sheets to a PDF file: the list, the pages and the file.
void BM_LogPrintToPdf(benchmark::State& state) {
  TLog& log = bench::GeneratedLog(state.range(0));
  const PrintLayout sheet = SheetLayout();
  const PrintStation station;
  const std::string path = "/tmp/zurozi-bench-log-print.pdf";
  int pages = 0;
  for (auto _ : state) {
    NullStoppableProgress quiet;
    PrintList list = BuildLogList({log, kLogPrintModes + LogNormal, {}, nullptr}, sheet.LinesPerPage(), quiet);
    const DisplayList doc = ComposeLogPages(list.Sorted(), sheet, station,
                                            PageMetrics::EdgeToEdge(210, 297), Design().now, quiet);
    pages = WriteDisplayListPdf(doc, {1, static_cast<int>(doc.PageCount())}, path, 210, 297, quiet)
                .value_or(0);
  }
  state.counters["pages"] = pages;
  std::remove(path.c_str());
}
BENCHMARK(BM_LogPrintToPdf)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
