// The entry form window over a log of 1,000,000 records and a place-name list of 5,000
// entries, with the log list open beside it: leaving the call-sign field (the past QSOs found,
// the strip, the title and the past-QSO grid painted), and registering a typed QSO (the record
// appended and marked, notice 1026 to the log list, the form and the list painted). Runs on
// Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>

#include "common/Clock.h"
#include "entry/EntryDialogs.h"
#include "entry/EntryForm.h"
#include "entry/EntryNotices.h"
#include "entry/FieldCatalogue.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/DataPage.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "settings/TSettings.h"
#include "views/ColumnOrder.h"
#include "views/ui/TLogView.h"

namespace {

using namespace zurozi;

// The typing aids' dialogs are not opened here.
class NoDialogs : public EntryDialogs {
 public:
  std::optional<std::string> AskArea(const std::string&, const std::string&) override { return {}; }
  std::optional<std::size_t> ChoosePlace(const std::vector<TJccItem*>&, std::size_t) override {
    return {};
  }
  bool EditList(PickListEdit&) override { return false; }
  std::optional<std::vector<int>> EditInputOrder(const std::string&, const std::vector<std::string>&,
                                                 const std::vector<int>&) override {
    return {};
  }
};

// The shell's part of a registration: the log list rebuilds its rows (notice 1026).
class ListNotices : public EntryNotices {
 public:
  ui::TLogView* list = nullptr;
  void RecordsAdded() override { list->RecordsRebuilt(); }
  void RecordChanged() override {}
  void EntryCommitted() override {}
};

struct World {
  NullWaitBox wait;
  NullStatusPanel status;
  NullSoundEvents sounds;
  SystemClock clock;
  TLog& log = bench::GeneratedLog(1000000);
  TJccList places{"", "/nonexistent/ZurozI.JCD", {bench::progress, bench::prompter, wait}};
  PlaceMarks marks{places, bench::progress};
  TSettings settings;
  ColumnOrder order;
  NoDialogs dialogs;
  ListNotices notices;
  EntryContext context{log, places, marks, nullptr, settings, clock, bench::prompter, sounds, status};
  ui::TLogView list{log, order};
  ui::TDataInputDlg* form = nullptr;

  World() {
    bench::FillFiveThousandPlaces(places);
    notices.list = &list;
    list.resize(900, 500);
    list.show();
    const ui::EntryServices services{context, dialogs, notices, order, {}};
    form = new ui::TDataInputDlg(services, FormMode::Entry, QStringLiteral("DataInput"), {});
    form->show();
    form->OpenRecord(nullptr);
    QApplication::processEvents();
  }
};

World& TheWorld() {
  static World* world = new World;  // lives until the program ends
  return *world;
}

void Paint(World& w) {
  w.form->repaint();
  w.list.Grid().viewport()->repaint();
  QApplication::processEvents();
}

// Two call signs of the log taken in turn, so that every exit looks them up anew.
void BM_LeaveTheCallSignField(benchmark::State& state) {
  World& w = TheWorld();
  const QString calls[2] = {QString::fromLatin1(w.log.Get(500000)->Call.c_str()),
                            QString::fromLatin1(w.log.Get(700000)->Call.c_str())};
  QLineEdit* call = w.form->Data().Edit(FieldCall);
  int i = 0;
  for (auto _ : state) {
    call->setText(calls[i ^= 1]);
    w.form->Form().SetText(FieldCall, call->text().toStdString());
    w.form->LeaveField(FieldCall);
    Paint(w);
  }
  state.counters["past QSOs"] = static_cast<double>(w.form->Form().Past().Positions().size());
}

// A QSO typed (a call sign that is new to the log) and registered; the log grows by one a run.
void BM_RegisterAQso(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) {
    // Typing and leaving the call sign (its own benchmark above) happen before the OK.
    state.PauseTiming();
    for (auto [field, text] : {std::pair{FieldCall, "JA9ZZZ"}, std::pair{FieldJCCG, "1001"}}) {
      w.form->Data().Edit(field)->setText(QString::fromLatin1(text));
      w.form->Form().SetText(field, text);
    }
    w.form->LeaveField(FieldCall);
    w.form->Data().Edit(FieldJCCG)->setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
    w.form->Register();
    Paint(w);
  }
  state.counters["records"] = static_cast<double>(w.log.Count());
}

// The floor: painting the form and the list with nothing changed.
void BM_PaintOnly(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) Paint(w);
}

BENCHMARK(BM_LeaveTheCallSignField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterAQso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
