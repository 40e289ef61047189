// The layout designer under the mouse: an item dragged across a card layout of 100 items
// (text commands, lines, rectangles and a picture). Each step is one mouse move with the
// button held, handled by the surface and painted at once (only the part that changed), then
// the same for a whole-page paint beside it. Runs on Qt's offscreen platform unless another
// is set.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QMouseEvent>

#include "common/Clock.h"
#include "printing/CommandCatalogue.h"
#include "printing/DesignUnits.h"
#include "printing/ui/designer/DesignSurface.h"
#include "printing/ui/designer/TCardPrint.h"

namespace {

using namespace zurozi;
using namespace zurozi::printing;

class QuietPrompter : public Prompter {
 public:
  Answer message(MsgType, MsgButtons, const std::string&) override { return Answer::Ok; }
  std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

QuietPrompter prompter;
SystemClock clock;

// A card layout of 100 items: 80 text commands in rows, 10 lines, 9 rectangles, a picture.
ui::TCardPrint& Window() {
  static ui::TCardPrint* window = [] {
    auto* w = new ui::TCardPrint(prompter, clock, "JA1ZZZ", "/nonexistent/JA1ZZZ.INI");
    w->SetPage(PageMetrics::EdgeToEdge(100, 148));
    LayoutDesigner& d = w->Designer();
    const std::vector<int>& commands = LayoutDesigner::MenuCommands(0);
    for (int i = 0; i < 80; ++i)
      d.AddCommand(commands[i % commands.size()], {MmToDesignUnits(5 + (i % 4) * 23.0),
                                                   MmToDesignUnits(5 + (i / 4) * 6.5)});
    for (int i = 0; i < 10; ++i)
      d.AddShape(CmdLine, {10, 20 + i * 50}, {360, 30 + i * 50}, PrnPen{});
    for (int i = 0; i < 9; ++i)
      d.AddShape(CmdRectangle, {20 + i * 10, 300 + i * 10}, {200 + i * 10, 400 + i * 10}, PrnPen{});
    d.AddImage(nullptr, 120, 60, {200, 420});
    d.Select(nullptr);
    w->Surface()->LayoutChanged();
    w->resize(600, 700);
    w->show();
    QApplication::processEvents();  // paints what the move invalidated
    return w;
  }();
  return *window;
}

void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// One mouse move of a dragged text item, handled and painted.
void BM_DragItemOnHundredItemCard(benchmark::State& state) {
  ui::TCardPrint& w = Window();
  QWidget* surface = w.Surface();
  TPrnCommand& item = *w.Designer().Layout().Items[40];
  const QPoint grab(item.Left + 5, item.Top + 5);
  Send(surface, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const QPoint at = grab + QPoint((step % 40) * 2, (step % 40));
    Send(surface, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();  // paints what the move invalidated
    ++step;
  }
  Send(surface, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_DragItemOnHundredItemCard)->Unit(benchmark::kMillisecond);

// The whole page composed and painted: what every move would cost without the dirty region.
void BM_PaintWholeHundredItemCard(benchmark::State& state) {
  ui::TCardPrint& w = Window();
  for (auto _ : state) {
    w.Surface()->LayoutChanged();
    w.Surface()->repaint();
  }
}
BENCHMARK(BM_PaintWholeHundredItemCard)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
