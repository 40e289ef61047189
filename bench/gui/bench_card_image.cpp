// A 4000 x 3000 JPEG card (a scan at 600 dpi) shown in the entry form's card page: the file
// read, decoded at the size of the paint box (libjpeg's DCT scaling) and painted, each time
// the card is selected; beside it the same picture decoded whole, and switching between two
// past QSOs whose cards are such pictures. Runs on Qt's offscreen platform unless another
// is set.
#include <benchmark/benchmark.h>

#include "../BenchSupport.h"
#include "GuiBenchMain.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "common/AtomicFile.h"
#include "entry/ui/CardImageArea.h"
#include "entry/ui/CardPaintBox.h"
#include "platform/picture/JpegCodec.h"
#include "platform/picture/Picture.h"

namespace {

using namespace zurozi;

// A card-like picture: a gradient with lines, so that it compresses as a scan does.
const std::string& CardFile() {
  static const std::string path = [] {
    QImage image(4000, 3000, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor(250, 240, 220));
    g.setColorAt(1, QColor(120, 160, 220));
    painter.fillRect(image.rect(), g);
    painter.setPen(QPen(Qt::black, 6));
    for (int y = 200; y < 3000; y += 150) painter.drawLine(200, y, 3800, y);
    painter.setFont(QFont(QStringLiteral("IPAGothic"), 200));
    painter.drawText(QRect(300, 300, 3400, 900), Qt::AlignCenter, QStringLiteral("JA1ABC  QSL"));
    painter.end();
    char name[] = "/tmp/zurozi-bench-card-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    WriteFileAtomically(name, picture::EncodeJpeg(image, 85));
    static const std::string removed(name);
    std::atexit([] { std::remove(removed.c_str()); });
    return std::string(name);
  }();
  return path;
}

// The card page as the entry form shows it: the list beside a paint box of about 440 x 220.
struct CardPage {
  TQSL_List cards;
  ui::CardImageArea area{ui::CardImageArea::Use::View,
                         ui::CardAreaServices{bench::prompter, [] { return std::string(); }, nullptr, nullptr}};
  CardPage() {
    cards.Add("a", TQSL_Card{CardFile(), ""});
    cards.Add("b", TQSL_Card{CardFile(), ""});
    cards.SelIndex = 0;
    area.resize(620, 300);
    area.SetPaneSizes(179, 223);
    area.show();
    QApplication::processEvents();
    area.ShowCards(&cards);
    QApplication::processEvents();
  }
};

void BM_ShowLargeJpegCard(benchmark::State& state) {
  CardPage page;
  int row = 0;
  for (auto _ : state) {
    row = 1 - row;
    page.area.CardList()->setCurrentRow(row);  // read, decode at the box's size
    page.area.PaintBox()->repaint();           // and paint
  }
  const QSize box = page.area.PaintBox()->size();
  state.counters["box_w"] = box.width();
  state.counters["box_h"] = box.height();
}
BENCHMARK(BM_ShowLargeJpegCard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A past QSO with such a card selected while the page is on screen: its cards are listed and
// the latest shown.
void BM_SwitchPastQsoCards(benchmark::State& state) {
  CardPage page;
  TQSL_List other = page.cards;
  bool first = true;
  for (auto _ : state) {
    page.area.ShowCards(first ? &page.cards : &other);
    first = !first;
    page.area.PaintBox()->repaint();
  }
}
BENCHMARK(BM_SwitchPastQsoCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// For comparison: the whole picture decoded, as a loader without scaling would.
void BM_DecodeLargeJpegWhole(benchmark::State& state) {
  const std::string bytes = picture::ReadPictureFile(CardFile()).value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(picture::DecodeJpeg(bytes));
}
BENCHMARK(BM_DecodeLargeJpegWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The time just to read the file's bytes.
void BM_ReadLargeJpegFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(picture::ReadPictureFile(CardFile()));
  state.counters["bytes"] = static_cast<double>(picture::ReadPictureFile(CardFile()).value_or("").size());
}
BENCHMARK(BM_ReadLargeJpegFile)->Unit(benchmark::kMillisecond);

}  // namespace

ZUROZI_GUI_BENCHMARK_MAIN()
