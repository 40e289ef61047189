// The layout designer windows driven with the mouse and the menus: half-millimetre moves,
// handles, the tools, typed numbers, the pop-up menu, the files and the settings, the log
// grid, and a card designed here printed by zurozi-cli where the designer shows it.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "printing/CommandCatalogue.h"
#include "printing/DesignGeometry.h"
#include "printing/DesignPage.h"
#include "printing/DesignUnits.h"
#include "printing/LayoutFile.h"
#include "printing/ui/TCommandPropaty.h"
#include "printing/ui/TPageLinesDlg.h"
#include "printing/ui/designer/DesignSurface.h"
#include "printing/ui/designer/TCardPrint.h"
#include "settings/ProfileFile.h"
#include "support/CliRun.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::printing;
using namespace zurozi::ui;
using zurozi::testing::FakeClock;
using zurozi::testing::FakePrompter;
using zurozi::testing::TempDir;

namespace {

int Mm(double mm) { return MmToDesignUnits(mm); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A left-button drag with the keys held, in small steps as a hand moves.
void DragWith(QWidget* target, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step)
    send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QPoint Centre(const TPrnCommand& item) { return {item.Left + item.Width / 2, item.Top + item.Height / 2}; }

// A designer window with scripted answers and dialogs.
template <class Window>
struct Designer {
  FakePrompter prompter;
  FakeClock clock;
  TempDir dir;
  std::optional<std::string> nextFile;
  Window window{prompter, clock, "JA1ZZZ", QString::fromStdString(dir / "JA1ZZZ.INI")};
  Designer() {
    DesignerDialogs dialogs;
    dialogs.chooseFile = [this](const DesignerDialogs::FileChoice&) { return nextFile; };
    dialogs.chooseFont = [](const QFont& f, const QColor& c) { return std::pair{f, c}; };
    window.SetDialogs(dialogs);
    window.resize(700, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qWarning("the designer was never shown");
  }
  LayoutDesigner& d() { return window.Designer(); }
  DesignSurface* surface() { return window.Surface(); }
  void Run(const char* action) { window.Action(action)->trigger(); }
  QString Status(int field) const { return window.StatusFields[field]->text(); }
};

}  // namespace

class DesignerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsAndCommandMenus() {
    Designer<TCardPrint> card;
    QCOMPARE(card.window.windowTitle(), U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (NONENAME.PRT)"));
    QCOMPARE(card.Status(2), U("ｸﾞﾘｯﾄﾞ:  5.0mm"));
    QVERIFY(card.window.Action("Command2")->isEnabled());
    for (const char* logOnly : {"Command32", "Command46", "Command61", "Command62", "Command66"})
      QVERIFY2(!card.window.Action(logOnly)->isEnabled(), logOnly);
    QVERIFY(!card.window.Action("Header0")->isEnabled());
    Designer<TLogPrint> log;
    QCOMPARE(log.window.windowTitle(), U("ﾛｸﾞ印刷ﾚｲｱｳﾄ (NONENAME.PRT)"));
    for (const char* cardOnly : {"Command57", "Command6", "Command49", "Command60", "Command65",
                                 "Command67", "Command68", "Command74", "Command75", "Command76"})
      QVERIFY2(!log.window.Action(cardOnly)->isEnabled(), cardOnly);
    QVERIFY(log.window.Action("Command32")->isEnabled());
  }

  // The Part's edge cases, with the mouse where there is one.
  void dragsAndHandles() {
    Designer<TCardPrint> t;
    t.Run("Command1");
    TPrnCommand* item = t.d().Selected();
    QVERIFY(item);
    QCOMPARE(item->Left, 0);
    // 1 mm on a 5 mm grid moves 1 mm: positions snap to half millimetres, not to the grid.
    DragWith(t.surface(), Centre(*item), Centre(*item) + QPoint(Mm(1), 0));
    QCOMPARE(item->Left, Mm(1));
    QVERIFY(t.Status(1).startsWith("X:Y(  1.0:  0.0) " + U("幅:")));

    // A 100 × 50 picture dragged by its bottom-right handle to 120 × 50 keeps its aspect.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (bool shift : {false, true}) {
      QApplication::clipboard()->setImage(picture);
      t.Run("ImagePaste");
      TPrnCommand* image = t.d().Selected();
      QVERIFY(image && image->Kind == KindImage);
      QCOMPARE(t.d().Layout().Items.front().get(), image);  // sent to the back
      const QPoint corner(image->Left + 100, image->Top + 50);
      QCOMPARE(QSize(image->Width, image->Height), QSize(100, 50));
      DragWith(t.surface(), corner, corner + QPoint(20, 0), shift ? Qt::ShiftModifier : Qt::NoModifier);
      const QSize expected = shift ? QSize(SnapToHalfMm(image->Left + 120) - image->Left,
                                           SnapToHalfMm(image->Top + 50) - image->Top)
                                   : QSize(113, 57);
      QCOMPARE(QSize(image->Width, image->Height), expected);
      QCOMPARE(QSize(image->Image->Width, image->Image->Height), expected);
    }

    // A line drawn from right to left keeps its negative width and is told by its ends.
    QTest::mouseClick(t.window.LineButton, Qt::LeftButton);
    QVERIFY(t.window.LineButton->isChecked());
    QCOMPARE(t.d().Selected(), nullptr);
    DragWith(t.surface(), QPoint(200, 100), QPoint(50, 120));
    QVERIFY(!t.window.LineButton->isChecked());
    TPrnCommand* line = t.d().Selected();
    QVERIFY(line && line->Command() == CmdLine);
    QCOMPARE(BoxOf(*line), (DesignBox{200, 100, -151, 21}));
    QCOMPARE(t.Status(1), QString("X:Y( 53.0: 26.5) - X:Y( 13.0: 32.0)mm "));
    // A click on the bare surface away from it drops it; a click near it takes it again.
    QTest::mouseClick(t.surface(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(t.d().Selected(), nullptr);
    QTest::mouseClick(t.surface(), Qt::LeftButton, {}, QPoint(125, 112));
    QCOMPARE(t.d().Selected(), line);
    // The line's end handles show a cross.
    QTest::mouseMove(t.surface(), QPoint(200, 100));
    QCOMPARE(t.surface()->cursor().shape(), Qt::CrossCursor);
  }

  void typedNumbers() {
    Designer<TCardPrint> t;
    t.Run("Command24");
    TPrnCommand* item = t.d().Selected();
    t.d().MoveTo(*item, {Mm(20), Mm(30)});
    t.prompter.inputs = {std::string("+5,-2.5"), std::string("10.7,20")};
    t.Run("PopupPosition");
    QCOMPARE(QPoint(item->Left, item->Top), QPoint(Mm(25), Mm(27.5)));
    t.Run("PopupPosition");
    QCOMPARE(QPoint(item->Left, item->Top), QPoint(Mm(10.5), Mm(20)));

    t.prompter.inputs = {std::string("0.3"), std::string("-2"), std::string("abc")};
    t.Run("GridPitchFree");
    QCOMPARE(t.Status(2), U("ｸﾞﾘｯﾄﾞ:  1.0mm"));
    t.Run("GridPitchFree");
    QCOMPARE(t.Status(2), U("ｸﾞﾘｯﾄﾞ:  2.0mm"));
    t.Run("GridPitchFree");  // not a number: told, nothing changes
    QCOMPARE(t.Status(2), U("ｸﾞﾘｯﾄﾞ:  2.0mm"));
    QCOMPARE(t.prompter.shown.back().type, MsgType::Error);

    t.Run("Command0");
    t.prompter.inputs = {text::Utf8ToCp932("ＴＮＸ　ＦＢ　ＱＳＯ")};  // 20 bytes
    t.window.Popup()->aboutToShow();
    t.Run("PopupEdit");
    QCOMPARE(t.d().Selected()->DefaultLength, 20);
    QCOMPARE(int(t.d().Selected()->MaxLength()), 20);
  }

  void popupEntriesAndDialogs() {
    Designer<TCardPrint> t;
    t.Run("Command25");
    TPrnCommand* place = t.d().Selected();
    QCOMPARE(place->Condition, 1);
    QTest::mouseClick(t.surface(), Qt::LeftButton, {}, Centre(*place));
    QCOMPARE(t.d().Selected(), place);
    // The condition dialog for command 25 offers only its first two choices.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TCommandPropaty*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QVERIFY(dialog->Choices[1]->isChecked());
      QVERIFY(!dialog->Choices[2]->isEnabled() && !dialog->Choices[4]->isEnabled());
      dialog->Choices[0]->setChecked(true);
      dialog->OKBtn->click();
    });
    t.Run("PopupCondition");
    QCOMPARE(place->Condition, 0);
    // No choice checked reads as 0; an index outside 0 to 4 leaves the choice alone.
    TCommandPropaty fresh;
    QCOMPARE(fresh.Index(), 0);
    fresh.SetIndex(3);
    fresh.SetIndex(7);
    QCOMPARE(fresh.Index(), 3);
    // Delete asks with the item's text; Cancel keeps it.
    t.prompter.answers = {Answer::Cancel, Answer::Ok};
    t.Run("PopupDelete");
    QCOMPARE(t.d().Layout().Items.size(), 1u);
    t.Run("PopupDelete");
    QVERIFY(t.d().Layout().Items.empty());
    QCOMPARE(QString::fromStdString(text::Cp932ToUtf8(t.prompter.shown[0].text)),
             U("相手運用場所") + QString(18, ' ') + U(" を削除しますか？"));
  }

  void logGrid() {
    Designer<TLogPrint> t;
    for (const char* n : {"Command1", "Command2", "Command24"}) t.Run(n);
    PrintLayout& layout = t.d().Layout();
    QCOMPARE(layout.Columns.size(), 3u);
    QVERIFY(layout.Grid.RowCount > 2);
    QCOMPARE(layout.Columns[0]->Command(), 1);
    // A heading dragged onto the third column moves it there.
    const DesignBox first = HeadingBox(layout, 0), third = HeadingBox(layout, 2);
    DragWith(t.surface(), QPoint(first.left + 10, first.top + 5), QPoint(third.left + 10, third.top + 5));
    QCOMPARE(layout.Columns[2]->Command(), 1);
    // Widening: the item's width is the column width − 5.
    const DesignBox second = HeadingBox(layout, 1);
    const QPoint border(second.left + second.width, second.top + 5);
    DragWith(t.surface(), border, border + QPoint(30, 0));
    QCOMPARE(layout.ColumnWidth(1), second.width - 1 + 30);
    // Ctrl+drag moves the whole grid.
    DragWith(t.surface(), QPoint(first.left + 10, first.top + 30), QPoint(first.left + 10 + Mm(10), first.top + 30 + Mm(20)),
             Qt::ControlModifier);
    QCOMPARE(QPoint(layout.Grid.Left, layout.Grid.Top), QPoint(Mm(10), Mm(20)));
    QVERIFY(t.Status(1).startsWith(QString("X:Y( 10.0: 20.0) ") + U("幅:")));
    // A header item sits on the page, outside the grid.
    t.Run("Header63");
    QCOMPARE(layout.Items.size(), 1u);
    QCOMPARE(layout.Items[0]->Kind, KindText);
    // Lines per page through the dialog.
    t.d().Select(layout.Columns[0].get());
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TPageLinesDlg*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->PageLine->setValue(12);
      dialog->OkBtn->click();
    });
    t.window.Popup()->aboutToShow();
    t.Run("PopupPageLines");
    QCOMPARE(layout.LinesPerPage(), 12);
  }

  // A card built with the mouse, saved, opened again in a new window: every item as it was.
  // Then printed by zurozi-cli: the user text lands where the designer shows it.
  void savedReopenedAndPrinted() {
    TempDir files;
    const std::string path = files / "QSL.PRT";
    Designer<TCardPrint> t;
    t.Run("Command0");
    TPrnCommand* text = t.d().Selected();
    t.prompter.inputs = {std::string("TNX FB QSO")};
    t.window.Popup()->aboutToShow();
    t.Run("PopupEdit");
    DragWith(t.surface(), Centre(*text), Centre(*text) + QPoint(Mm(20), Mm(30)));
    t.Run("Command33");
    QTest::mouseClick(t.window.RectangleButton, Qt::LeftButton);
    DragWith(t.surface(), QPoint(10, 150), QPoint(300, 250));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QApplication::clipboard()->setImage(logo);
    t.Run("ImagePaste");
    t.nextFile = path;
    t.Run("FileSave");  // NONENAME.PRT: saved under a name
    QCOMPARE(t.window.windowTitle(), U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (QSL.PRT)"));

    Designer<TCardPrint> again;
    QVERIFY(again.window.OpenFile(path));
    const auto& a = t.d().Layout().Items;
    const auto& b = again.d().Layout().Items;
    QCOMPARE(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      QCOMPARE(b[i]->Command(), a[i]->Command());
      QCOMPARE(BoxOf(*b[i]), BoxOf(*a[i]));
      QCOMPARE(b[i]->HalfText, a[i]->HalfText);
      QCOMPARE(b[i]->Pen, a[i]->Pen);
      QCOMPARE(int(b[i]->MaxLength()), int(a[i]->MaxLength()));
    }

    // A file cut short: what was read stays, under no name, so a save never overwrites it.
    const std::string whole = testing::ReadFile(path);
    testing::WriteFile(files / "CUT.PRT", whole.substr(0, whole.size() - 10));
    Designer<TCardPrint> cut;
    QVERIFY(!cut.window.OpenFile(files / "CUT.PRT"));
    QCOMPARE(cut.prompter.shown.back().type, MsgType::Error);
    QVERIFY(cut.d().Layout().HasContent());
    QCOMPARE(cut.window.windowTitle(), U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (NONENAME.PRT)"));

    const std::string log = files / "JA1ZZZ.RVK";
    QCOMPARE(testing::RunCli("gen 10 " + log).first, 0);
    QCOMPARE(testing::RunCli("print cards " + log + " " + path + " " + (files / "c.pdf") + " --range 1-10").first, 0);
    const std::string bbox = files / "c.html";
    QCOMPARE(std::system(("pdftotext -bbox " + (files / "c.pdf") + " " + bbox).c_str()), 0);
    const QString html = QString::fromStdString(testing::ReadFile(bbox));
    const auto match = QRegularExpression(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>TNX<)re").match(html);
    QVERIFY(match.hasMatch());
    // Points (72 per inch) against design units (96 per inch).
    QVERIFY(std::abs(match.captured(1).toDouble() - text->Left * 72.0 / 96) < 2);
    QVERIFY(std::abs(match.captured(2).toDouble() - text->Top * 72.0 / 96) < text->Height);
  }

  // A JPEG logo from a file keeps its bytes and its size; a file that is no picture is told.
  void pictureFiles() {
    Designer<TCardPrint> t;
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const std::string jpeg = t.dir / "LOGO.JPG";
    QVERIFY(logo.save(QString::fromStdString(jpeg), "JPG"));
    t.nextFile = jpeg;
    t.Run("ImageLoad");
    TPrnCommand* image = t.d().Selected();
    QVERIFY(image && image->Kind == KindImage && image->Image->Picture);
    QCOMPARE(image->Image->Picture->GraphicClass, std::string("TJPEGImage"));
    QCOMPARE(std::string(image->Image->Picture->FileBytes()), testing::ReadFile(jpeg));
    QCOMPARE(QSize(image->Width, image->Height), QSize(64, 32));
    QCOMPARE(image->HalfText, SJ("ﾋﾞｯﾄﾏｯﾌﾟ"));

    testing::WriteFile(t.dir / "NOTE.TXT", "not a picture");
    t.nextFile = t.dir / "NOTE.TXT";
    t.Run("ImageLoad");
    QCOMPARE(t.d().Layout().Items.size(), 1u);
    QCOMPARE(t.prompter.shown.back().type, MsgType::Error);
  }

  void closeQuestionAndSettings() {
    TempDir dir;
    const QString ini = QString::fromStdString(dir / "JA1ZZZ.INI");
    FakePrompter prompter;
    FakeClock clock;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* window = new TCardPrint(prompter, clock, "JA1ZZZ", ini);
    window->AddTo(&area)->show();
    window->Action("Command2")->trigger();
    window->Action("GridDotted")->trigger();
    window->Action("GridPitch2")->trigger();
    window->Action("BackWhite")->trigger();
    QPointer<TCardPrint> alive(window);
    prompter.answers = {Answer::Cancel};
    window->SubWindow()->close();
    QVERIFY(alive);
    QCOMPARE(QString::fromStdString(text::Cp932ToUtf8(prompter.shown.back().text)),
             U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (NONENAME.PRT)を保存しますか？"));
    prompter.answers = {Answer::No};
    window->SubWindow()->close();
    QTRY_VERIFY(!alive);

    const ProfileFile file(dir / "JA1ZZZ.INI");
    const std::string section = SJ("印刷");
    QCOMPARE(file.ReadBool(section, SJ("点線"), false), true);
    QCOMPARE(file.ReadBool(section, SJ("実線"), true), false);
    QCOMPARE(file.ReadBool(section, SJ("灰色"), true), false);
    QCOMPARE(file.ReadString(section, SJ("ｸﾞﾘｯﾄﾞ間隔"), ""), std::string("2.0"));
    auto* next = new TCardPrint(prompter, clock, "JA1ZZZ", ini);
    next->AddTo(&area)->show();
    QCOMPARE(next->Surface()->Lines(), GridLines::Dotted);
    QCOMPARE(next->StatusFields[2]->text(), U("ｸﾞﾘｯﾄﾞ:  2.0mm"));
    QCOMPARE(next->WindowFont().Pitch, 2);
  }
};

QTEST_MAIN(DesignerWindowTest)
#include "DesignerWindowTest.moc"
