// The card images of the entry form: page 4's list, buttons, file-name bar and picture box
// over the form's card list, and page 2's read-only view of a past QSO's cards.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "entry/CardEdits.h"
#include "entry/ui/CardImageArea.h"
#include "entry/ui/CardPaintBox.h"
#include "entry/ui/PastQsoPage.h"
#include "logstore/TLog.h"
#include "platform/picture/JpegCodec.h"
#include "support/Fakes.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// Prompter texts are CP932; this converts them to UTF-8 for comparing with the literals.
std::string U8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

// Card sources that hand out scripted paths. Both the file chooser and the scanner draw from the
// same queue, so paths are used in the order Add and scan are clicked. An empty queue gives
// nullopt.
class ScriptedSources : public CardSources {
 public:
  std::deque<std::optional<std::string>> files;
  std::optional<std::string> ChooseFile(const std::string&) override { return Next(); }
  std::optional<std::string> Scan() override { return Next(); }

 private:
  std::optional<std::string> Next() {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
};

// Writes a solid-colour JPEG at quality 95, so decoded pixels stay close to the colour that
// Reddish tests for.
void WriteImage(const std::string& path, int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  const std::string bytes = picture::EncodeJpeg(image, 95);
  testing::WriteFile(path, bytes);
}

QColor At(CardPaintBox* box, int x, int y) { return box->grab().toImage().pixelColor(x, y); }
// Loose thresholds that still count a pure red after JPEG loss and scaling.
bool Reddish(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// Page-4 bench: a card area in Edit use over a card list, with scripted sources and a fake
// prompter.
struct Page4 {
  testing::TempDir dir;
  FakePrompter prompter;
  ScriptedSources sources;
  std::string folder;
  TQSL_List cards;
  std::unique_ptr<CardImageArea> area;

  Page4() {
    // The folder lambda reads folder at each call, so a test may set it after construction, as the
    // Windows-path test does.
    area = std::make_unique<CardImageArea>(
        CardImageArea::Use::Edit, CardAreaServices{prompter, [this] { return folder; }, &sources, nullptr});
    area->resize(500, 400);
    area->SetPaneSizes(150, 300);
  }
  // Cards are attached before showing, and the short wait lets the first card load once the area
  // is on screen.
  void Show() {
    area->EditCards(&cards);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QTest::qWait(20);  // the card waiting for the first show
  }
  // Looks a button up by its object name.
  bool Enabled(const char* name) const { return area->Button(name)->isEnabled(); }
};

}  // namespace

class CardImagePagesTest : public QObject {
  Q_OBJECT
 private slots:
  void ShowsTheSelectedCardFittedInItsBox();
  void MissingOrDamagedFileIsToldAndShowsNothing();
  void ButtonsChangeTheListAndFollowItsSize();
  void WindowsPathFoundInTheCardFolder();
  void PastQsoCardsShownReadOnly();
};

// The 40×30 picture is drawn at natural size in the centre. The middle is red, but 25 px left or
// 20 px up lies beyond its half-width of 20 and half-height of 15.
void CardImagePagesTest::ShowsTheSelectedCardFittedInItsBox() {
  Page4 p;
  WriteImage(p.dir / "small.jpg", 40, 30, Qt::red);
  WriteImage(p.dir / "wide.jpg", 3000, 100, Qt::red);
  p.cards.Add("small", TQSL_Card{p.dir / "small.jpg", SJ("初めての")});
  p.cards.Add("wide", TQSL_Card{p.dir / "wide.jpg", ""});
  p.cards.SelIndex = 0;
  p.Show();
  CardPaintBox* box = p.area->PaintBox();
  QVERIFY(box->Shown() && !box->Shown()->IsNull());
  QCOMPARE(p.area->FileNameBar()->text().toStdString(), p.dir / "small.jpg");
  QCOMPARE(p.area->Note()->toPlainText(), QString::fromUtf8("初めての"));
  // A smaller picture keeps its size, centred.
  const int cx = box->width() / 2, cy = box->height() / 2;
  QVERIFY(Reddish(At(box, cx, cy)));
  QVERIFY(!Reddish(At(box, cx - 25, cy)));
  QVERIFY(!Reddish(At(box, cx, cy - 20)));

  // A picture wider than the box is scaled to the box's width with its aspect kept.
  p.area->CardList()->setCurrentRow(1);
  QCOMPARE(p.cards.SelIndex, 1);
  QCOMPARE(box->Shown()->NaturalSize(), QSize(3000, 100));
  QVERIFY(Reddish(At(box, 1, cy)));
  QVERIFY(Reddish(At(box, box->width() - 2, cy)));
  const int drawnHeight = 100 * box->width() / 3000;
  QVERIFY(!Reddish(At(box, cx, cy - drawnHeight / 2 - 2)));
  QVERIFY(p.prompter.shown.empty());

  // The note typed is the selected card's.
  p.area->Note()->setPlainText(QStringLiteral("JARL"));
  QCOMPARE(p.cards[1].Card->CardMemo, std::string("JARL"));
}

// cut.jpg holds only the first 40 bytes of a JPEG. The missing file and the damaged one both show
// a warning with the path, and neither picture nor file name.
void CardImagePagesTest::MissingOrDamagedFileIsToldAndShowsNothing() {
  Page4 p;
  testing::WriteFile(p.dir / "cut.jpg", picture::EncodeJpeg(QImage(64, 64, QImage::Format_RGB32), 80).substr(0, 40));
  p.cards.Add("gone", TQSL_Card{"/nowhere/ja1abc.jpg", ""});
  p.cards.Add("cut", TQSL_Card{p.dir / "cut.jpg", ""});
  p.cards.SelIndex = 0;
  p.Show();
  QCOMPARE(p.prompter.ShownUtf8().back(), std::string("/nowhere/ja1abc.jpgは存在しません。ﾌｧﾙﾀﾞｰを確認してください。"));
  QCOMPARE(p.prompter.shown.back().type, MsgType::Warning);
  QVERIFY(!p.area->PaintBox()->Shown());
  QVERIFY(p.area->FileNameBar()->text().isEmpty());
  // Told again each time it is selected; a damaged file the same way.
  p.area->CardList()->setCurrentRow(1);
  QVERIFY(U8(p.prompter.shown.back().text).starts_with(p.dir / "cut.jpg"));
  p.area->CardList()->setCurrentRow(0);
  QCOMPARE(p.prompter.shown.size(), std::size_t(3));
  QCOMPARE(p.cards.Count(), std::size_t(2));  // the entries stay, to be re-linked
}

// On an empty list only Add and scan (Button1) are enabled. Each click takes the next name from
// prompter.inputs and the next path from sources.files.
void CardImagePagesTest::ButtonsChangeTheListAndFollowItsSize() {
  Page4 p;
  WriteImage(p.dir / "a.jpg", 20, 20, Qt::red);
  p.Show();
  for (const char* b : {"Btn_Delete", "Btn_Rename", "Btn_Link", "Btn_Up", "Btn_Down"})
    QVERIFY2(!p.Enabled(b), b);
  QVERIFY(p.Enabled("Btn_Add") && p.Enabled("Button1"));

  p.prompter.inputs = {SJ("新しいカード1"), SJ("新しいカード2")};
  p.sources.files = {p.dir / "a.jpg", p.dir / "a.jpg"};
  QTest::mouseClick(p.area->Button("Btn_Add"), Qt::LeftButton);
  QCOMPARE(p.area->CardList()->count(), 1);
  QVERIFY(p.Enabled("Btn_Delete") && !p.Enabled("Btn_Up"));
  QVERIFY(p.area->PaintBox()->Shown());
  QVERIFY(p.area->CardList()->hasFocus());
  // The scanned card is inserted before the selected one and becomes row 0. It moves to row 1 with
  // Down, keeping the selection.
  QTest::mouseClick(p.area->Button("Button1"), Qt::LeftButton);  // scanned
  QCOMPARE(p.area->CardList()->count(), 2);
  QCOMPARE(p.area->CardList()->currentRow(), 0);  // inserted before the selected card
  QCOMPARE(p.area->CardList()->item(0)->text(), QString::fromUtf8("新しいカード2"));
  QVERIFY(p.Enabled("Btn_Up") && p.Enabled("Btn_Down"));

  QTest::mouseClick(p.area->Button("Btn_Down"), Qt::LeftButton);
  QCOMPARE(p.area->CardList()->item(1)->text(), QString::fromUtf8("新しいカード2"));
  QCOMPARE(p.area->CardList()->currentRow(), 1);

  // Each delete takes one scripted Ok. Emptying the list disables every list button and the note.
  p.prompter.answers = {Answer::Ok, Answer::Ok};
  QTest::mouseClick(p.area->Button("Btn_Delete"), Qt::LeftButton);
  QTest::mouseClick(p.area->Button("Btn_Delete"), Qt::LeftButton);
  QCOMPARE(p.area->CardList()->count(), 0);
  QVERIFY(!p.area->PaintBox()->Shown());  // "(なし)"
  for (const char* b : {"Btn_Delete", "Btn_Rename", "Btn_Link", "Btn_Up", "Btn_Down"})
    QVERIFY2(!p.Enabled(b), b);
  QVERIFY(!p.area->Note()->isEnabled());
}

// The stored path has backslashes and upper case, yet the picture is found as ja1abc.jpg in the
// card folder. No warning is shown, and the stored FileName is left unchanged.
void CardImagePagesTest::WindowsPathFoundInTheCardFolder() {
  Page4 p;
  WriteImage(p.dir / "ja1abc.jpg", 20, 20, Qt::red);
  p.folder = p.dir.path();
  p.cards.Add("old", TQSL_Card{"C:\\QSL\\JA1ABC.JPG", ""});
  p.Show();
  QVERIFY(p.prompter.shown.empty());
  QVERIFY(p.area->PaintBox()->Shown());
  // The bar names where the picture was found, and the path the record keeps.
  QCOMPARE(p.area->FileNameBar()->text(),
           QString::fromStdString(p.dir / "ja1abc.jpg") + QString::fromUtf8("  ← C:\\QSL\\JA1ABC.JPG"));
  QCOMPARE(p.cards[0].Card->FileName, std::string("C:\\QSL\\JA1ABC.JPG"));  // kept until re-linked
}

// Page 2 with two QSOs of one call sign. Only the latest (record 1) has its cards listed, so
// record 0's missing file never triggers a warning.
void CardImagePagesTest::PastQsoCardsShownReadOnly() {
  testing::TempDir dir;
  WriteImage(dir / "b.jpg", 30, 30, Qt::red);
  FakePrompter prompter;
  FakeProgress progress;
  FakeStatusPanel status;
  TLog log(progress, prompter);
  for (const char* call : {"JA1ABC", "JA1ABC"}) {
    auto r = std::make_unique<TLogItem>();
    r->Call = call;
    log.Append(std::move(r));
  }
  log.Get(0)->QslCards.Add("a", TQSL_Card{"/nowhere/a.jpg", ""});
  log.Get(1)->QslCards.Add("b", TQSL_Card{dir / "b.jpg", "memo"});
  log.Get(1)->QslCards.Add("c", TQSL_Card{dir / "b.jpg", ""});
  log.Get(1)->QslCards.SelIndex = 0;
  ColumnOrder order;
  // No card sources are given, since this view adds no cards.
  PastQsoPage page(log, order, status, CardAreaServices{prompter, [] { return std::string(); }, nullptr, nullptr});
  page.resize(600, 500);
  // The cards load only once the page is shown.
  page.ShowPast({0, 1});  // not on screen: nothing loaded, nothing asked
  QVERIFY(!page.Cards().PaintBox()->Shown());
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  QTest::qWait(20);
  CardImageArea& cards = page.Cards();
  QCOMPARE(cards.CardList()->count(), 2);  // the latest QSO's cards
  QVERIFY(cards.PaintBox()->Shown());
  QCOMPARE(cards.Note()->toPlainText(), QStringLiteral("memo"));
  QVERIFY(cards.Note()->isReadOnly());
  QVERIFY(!cards.findChild<QPushButton*>());
  // Changing the row in this view leaves the record's SelIndex at 0.
  cards.CardList()->setCurrentRow(1);
  QCOMPARE(log.Get(1)->QslCards.SelIndex, 0);  // the view never changes a record
  QVERIFY(prompter.shown.empty());
}

QTEST_MAIN(CardImagePagesTest)
#include "CardImagePagesTest.moc"
