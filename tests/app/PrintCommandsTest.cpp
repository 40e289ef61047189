// The "印刷(&P)" menu in the running program, printing to PDF files: the card runs and which
// cards they mark sent, the log runs' pages, a printer that refuses the pages, a run stopped
// from the progress box, and the menu's enabling.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/FileDialogs.h"
#include "app/GaugeDlg.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MsgDlgs.h"
#include "app/PrintCommands.h"
#include "app/StationViews.h"
#include "common/NullInteraction.h"
#include "logstore/TLog.h"
#include "platform/QtText.h"
#include "printing/CommandCatalogue.h"
#include "printing/LayoutFile.h"
#include "printing/ui/QtReportTarget.h"
#include "printing/ui/TCardPrintCfg.h"
#include "printing/ui/TLogPrintCfg.h"
#include "printing/ui/TPrevForm.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "support/ui/ShellHarness.h"
#include "support/ui/FakeFileDialogs.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;
using printing::PageRange;
using printing::RunOutcome;

namespace {

std::unique_ptr<TLogItem> Qso(const std::string& call, int minute) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = "2024-05-01";
  r->StaTime = "10:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute);
  r->JstUtc = "J";
  r->Freq = "7.05";
  r->EmType = "CW";
  return r;
}

// Runs fn on the next modal window of type T, from the event loop.
template <typename T>
void OnModal(std::function<void(T*)> fn) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, fn] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      fn(modal);
    }
  });
  poll->start();
}

// pdftotext's text of a PDF, one entry per page; nothing when the file is missing.
std::vector<QString> PdfPages(const std::string& path) {
  if (!QFile::exists(FromPath(path))) return {};
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FromPath(path), QStringLiteral("-")});
  p.waitForFinished(60000);
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return {pages.begin(), pages.end()};
}

// pdfinfo's size of a PDF's first page, in millimetres rounded to whole ones.
QSize PdfPageSizeMm(const std::string& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {FromPath(path)});
  p.waitForFinished(60000);
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
          .match(QString::fromUtf8(p.readAllStandardOutput()));
  if (!m.hasMatch()) return {};
  const auto mm = [](const QString& pts) { return qRound(pts.toDouble() * 25.4 / 72); };
  return {mm(m.captured(1)), mm(m.captured(2))};
}

// Whether the machine has a printer of its own (the runs then keep its paper).
bool NoSystemPrinter() { return QPrinterInfo::defaultPrinter().isNull(); }

struct PrintStation {
  ShellHarness h;
  std::unique_ptr<TZurozIin> w;
  FakeFileDialogs files;
  std::vector<int> offered;  // the last page the print dialog offered
  std::optional<PageRange> chosen = PageRange{1, 9999};
  std::string pdf;

  // A station with these calls logged, a minute apart, and a card and a log layout beside it.
  explicit PrintStation(const std::vector<std::string>& calls) {
    NullProgress progress;
    {
      TLog log(progress, h.prompter);
      for (std::size_t i = 0; i < calls.size(); ++i) log.Append(Qso(calls[i], static_cast<int>(i % 60)));
      log.SetLogPath(h.Path("JA1ZZZ.RVK"));
      log.Save(false);
    }
    WriteLayouts();
    w = h.MakeWindow("JA1ZZZ");
    if (!h.Start(*w)) return;
    Print().SetFileDialogs(&files);
    files.chosen = h.Path("CARD.PRT");
    pdf = h.Path("out.pdf");
    QPrinter& printer = Print().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FromPath(pdf));
    Print().Target().SetChooser([this](QPrinter&, int last) {
      offered.push_back(last);
      return chosen;
    });
  }
  ~PrintStation() {
    if (w) w->SetOwnCall("");
  }

  PrintCommands& Print() { return w->Views().Print(); }
  TLog& Log() { return *w->Log(); }

  void WriteLayouts() {
    const printing::QtTextMeasurer measurer;
    const printing::DesignContext design{"JA1ZZZ", {2026, 12, 12, 21, 30, 0}, {}, &measurer};
    printing::PrintLayout card;
    auto call = printing::TPrnCommand::Create(2, printing::KindText, design);
    call->Left = 40;
    call->Top = 40;
    card.Items.push_back(std::move(call));
    SaveLayout(card, h.Path("CARD.PRT"), h.prompter);

    printing::PrintLayout sheet;
    const auto a4 = printing::PageMetrics::EdgeToEdge(210, 297);
    auto pages = printing::TPrnCommand::Create(printing::CmdPageOfPages, printing::KindText, design);
    pages->Left = 600;
    pages->Top = 20;
    sheet.Items.push_back(std::move(pages));
    sheet.Grid = {40, 60, 2};
    for (int n : {62, 2}) sheet.AddColumn(printing::TPrnCommand::Create(n, printing::KindColumn, design), a4, h.prompter);
    sheet.SetLinesPerPage(20, a4);
    SaveLayout(sheet, h.Path("LOG.PRL"), h.prompter);
  }

  std::vector<std::string> SentCalls() {
    std::vector<std::string> calls;
    for (std::size_t i = 0; i < Log().Count(); ++i)
      if (Log().Get(i)->QslFlags & QslSent) calls.push_back(Log().Get(i)->Call);
    return calls;
  }
};

// Confirms the print settings dialog with its options set by `set`.
template <typename Dialog>
void ConfirmSettings(std::function<void(Dialog*)> set = {}) {
  OnModal<Dialog>([set](Dialog* d) {
    if (set) set(d);
    d->OkBtn->click();
  });
}

}  // namespace

class PrintCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Which cards a run prints and marks sent, as a table: the print dialog's range, the
  // preview and its print button, down order, a test print and a one-shot print.
  void cardRuns() {
    const std::vector<std::string> calls{"JA1CCC", "JA1AAA", "JA1EEE", "JA1BBB", "JA1DDD"};
    struct Case {
      const char* name;
      const char* item;
      std::optional<PageRange> chosen;
      bool preview;
      std::optional<PageRange> fromPreview;
      bool down;
      std::vector<QString> pages;   // the PDF's pages
      std::vector<std::string> marked;
      bool asked;  // the card-sent question
    };
    const std::vector<Case> cases{
        {"pages 2-3 of five", "PrintNormal", PageRange{2, 3}, false, {}, false, {"JA1BBB", "JA1CCC"},
         {"JA1CCC", "JA1BBB"}, true},
        {"down order", "PrintNormal", PageRange{1, 2}, false, {}, true, {"JA1EEE", "JA1DDD"},
         {"JA1EEE", "JA1DDD"}, true},
        {"from the preview", "PrintNormal", PageRange{1, 5}, true, PageRange{5, 5}, false, {"JA1EEE"},
         {"JA1EEE"}, true},
        {"preview closed", "PrintNormal", PageRange{1, 5}, true, std::nullopt, false, {}, {}, false},
        {"selected", "PrintSelect", PageRange{1, 1}, false, {}, false, {"JA1BBB"}, {"JA1BBB"}, true},
        {"negated", "PrintSelectNot", PageRange{1, 4}, false, {}, false, {"JA1AAA", "JA1CCC", "JA1DDD", "JA1EEE"},
         {"JA1CCC", "JA1AAA", "JA1EEE", "JA1DDD"}, true},
        {"test print", "PrintTest", PageRange{1, 1}, false, {}, false, {"JA9TST"}, {}, false},
        {"one shot", "MenuOneShotCard", PageRange{1, 1}, false, {}, false, {"JA1BBB"}, {"JA1BBB"}, true},
    };
    for (const Case& c : cases) {
      PrintStation s(calls);
      QVERIFY(s.w);
      s.chosen = c.chosen;
      s.Print().SetRecordEditor([](FormMode mode, const QString& caption, TLogItem& record) {
        if (mode == FormMode::Condition && caption == QString::fromUtf8("選択条件")) {
          record = TLogItem();
          record.Call = "JA1B*";
          return true;
        }
        if (mode != FormMode::Template || caption != QString::fromUtf8("テスト印刷データの設定")) return false;
        record.Call = "JA9TST";
        return true;
      });
      s.w->SetCurrentItem(s.Log().Get(3));
      ConfirmSettings<TCardPrintCfg>([&](TCardPrintCfg* d) { d->DownOrder->setChecked(c.down); });
      if (c.preview)
        OnModal<TPrevForm>([&, c](TPrevForm* preview) {
          QCOMPARE(preview->PageCount(), 5);
          if (c.fromPreview) {
            s.chosen = c.fromPreview;
            preview->PrintBtn->click();
          }
          preview->CloseBtn->click();
        });
      s.h.prompter.answers = {c.preview ? Answer::Yes : Answer::No, Answer::Yes};
      QAction* item = s.w->Menu().Item(QString::fromLatin1(c.item));
      s.w->Menu().UpdateAllEnabling();
      if (QString::fromLatin1(c.item) == "MenuOneShotCard") {
        QVERIFY(s.Print().CanPrintOneShot());
        s.Print().PrintCards(printing::CardOneShot);  // the log list need not be the active view
      } else {
        QVERIFY2(item->isEnabled(), c.name);
        item->trigger();
      }
      const std::vector<QString> pages = PdfPages(s.pdf);
      QCOMPARE(int(pages.size()), int(c.pages.size()));
      // Without a printer of the machine's own, cards come out on postcards.
      if (!pages.empty() && NoSystemPrinter()) QCOMPARE(PdfPageSizeMm(s.pdf), QSize(100, 148));
      for (std::size_t p = 0; p < pages.size(); ++p) QVERIFY2(pages[p].contains(c.pages[p]), c.name);
      QVERIFY2(s.SentCalls() == c.marked, c.name);
      const auto shown = s.h.prompter.ShownUtf8();
      QCOMPARE(std::count(shown.begin(), shown.end(), "ｶｰﾄﾞ発送ﾏｰｸをつけますか？") == 1, c.asked);
      QCOMPARE(s.Log().Modified(), !c.marked.empty());
      QVERIFY(!s.w->Gauge().isVisible());
    }
  }

  void nothingToPrintAndNoLayout() {
    PrintStation s({"JA1AAA"});
    QVERIFY(s.w);
    s.Log().Get(0)->QslFlags |= QslSent;
    ConfirmSettings<TCardPrintCfg>();
    QCOMPARE(s.Print().PrintCards(printing::CardNormal), RunOutcome::NothingToPrint);
    QCOMPARE(s.h.prompter.ShownUtf8(), std::vector<std::string>{"カードはすべて発送済みです。"});
    QCOMPARE(s.files.opened.size(), std::size_t(0));
    // No layout open and the open dialog cancelled: nothing printed, nothing said.
    s.Log().Get(0)->QslFlags = 0;
    s.files.chosen.reset();
    s.h.prompter.shown.clear();
    ConfirmSettings<TCardPrintCfg>();
    QCOMPARE(s.Print().PrintCards(printing::CardNormal), RunOutcome::NoLayout);
    QCOMPARE(s.files.opened.size(), std::size_t(1));
    QVERIFY(s.h.prompter.shown.empty());
    QVERIFY(s.offered.empty());
  }

  void aFileThatCannotBeWrittenIsToldAndMarksNothing() {
    PrintStation s({"JA1AAA", "JA1BBB"});
    QVERIFY(s.w);
    s.Print().Printer().setOutputFileName(FromPath(s.h.Path("no-such-folder/out.pdf")));
    s.h.prompter.answers = {Answer::No, Answer::Yes};
    ConfirmSettings<TCardPrintCfg>();
    QCOMPARE(s.Print().PrintCards(printing::CardNormal), RunOutcome::Failed);
    QCOMPARE(s.h.prompter.shown.back().type, MsgType::Error);
    QVERIFY(s.h.prompter.ShownUtf8().back().find("no-such-folder") != std::string::npos);
    QVERIFY(s.SentCalls().empty());
    QVERIFY(!s.w->Wait().isVisible());
  }

  // 45 QSOs on sheets of 20 lines, sorted by call: three pages, the last with 5 rows.
  void logPrintPagesAndSortKey() {
    std::vector<std::string> calls;
    for (int i = 44; i >= 0; --i) calls.push_back("JA" + std::to_string(1 + i / 26) + "A" + char('A' + i % 26) + "A");
    PrintStation s(calls);
    QVERIFY(s.w);
    s.files.chosen = s.h.Path("LOG.PRL");
    ConfirmSettings<TLogPrintCfg>([](TLogPrintCfg* d) { d->Sort->setCurrentIndex(1); });
    s.w->Menu().Item(QStringLiteral("LogPrint_Normal"))->trigger();
    QCOMPARE(s.offered, std::vector<int>{3});
    const std::vector<QString> pages = PdfPages(s.pdf);
    QCOMPARE(int(pages.size()), 3);
    if (NoSystemPrinter()) QCOMPARE(PdfPageSizeMm(s.pdf), QSize(210, 297));  // A4
    QVERIFY(pages[0].contains(QStringLiteral("1/3")));
    QVERIFY(pages[0].indexOf(QStringLiteral("JA1AAA")) < pages[0].indexOf(QStringLiteral("JA1ABA")));
    QVERIFY(pages[2].contains(QStringLiteral("3/3")));
    // The row counter goes on across the pages: the last row of page 3 is the 45th.
    QVERIFY2(pages[2].contains(QRegularExpression(QStringLiteral("(^|\\s)45\\s+JA"))), qPrintable(pages[2]));
    QVERIFY(!pages[2].contains(QRegularExpression(QStringLiteral("(^|\\s)46\\s"))));
    QVERIFY(!s.Log().Modified());

    // The preview run shows the same three pages and prints nothing by itself.
    QFile::remove(FromPath(s.pdf));
    ConfirmSettings<TLogPrintCfg>();
    OnModal<TPrevForm>([](TPrevForm* preview) {
      QCOMPARE(preview->PageCount(), 3);
      preview->CloseBtn->click();
    });
    s.w->Menu().Item(QStringLiteral("LogPrintNormal"))->trigger();
    QVERIFY(PdfPages(s.pdf).empty());
  }

  // A long log print shows its progress with "中止"; pressing it prints nothing and leaves
  // the program as it was.
  void aLongLogPrintCanBeStopped() {
    std::vector<std::string> calls(3000, "JA1AAA");
    PrintStation s(calls);
    QVERIFY(s.w);
    s.files.chosen = s.h.Path("LOG.PRL");
    TGaugeBox& gauge = s.w->Gauge();
    int stopsShown = 0;
    QTimer press;
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout, [&] {
      auto* stop = gauge.findChild<QPushButton*>();
      if (gauge.isVisible() && stop && stop->isVisible() && stop->isEnabled()) {
        ++stopsShown;
        QVERIFY(gauge.isModal());
        stop->click();
        press.stop();
      }
    });
    press.start();
    ConfirmSettings<TLogPrintCfg>();
    QCOMPARE(s.Print().PrintLog(10), RunOutcome::Stopped);
    QCOMPARE(stopsShown, 1);
    QVERIFY(PdfPages(s.pdf).empty());
    QVERIFY(!gauge.isVisible());
    // Esc in the box stops a run the same way.
    QTimer escape;
    escape.setInterval(5);
    QObject::connect(&escape, &QTimer::timeout, [&] {
      auto* stop = gauge.findChild<QPushButton*>();
      if (gauge.isVisible() && stop && stop->isVisible() && stop->isEnabled()) {
        QTest::keyClick(&gauge, Qt::Key_Escape);
        escape.stop();
      }
    });
    escape.start();
    ConfirmSettings<TLogPrintCfg>();
    QCOMPARE(s.Print().PrintLog(10), RunOutcome::Stopped);
    QVERIFY(PdfPages(s.pdf).empty());
    // The next run goes through.
    ConfirmSettings<TLogPrintCfg>([](TLogPrintCfg* d) { d->EndPos->setValue(30); });
    QCOMPARE(s.Print().PrintLog(10), RunOutcome::Printed);
    QCOMPARE(int(PdfPages(s.pdf).size()), 2);
  }

  void menuEnabling() {
    PrintStation s({"JA1AAA", "JA1BBB"});
    QVERIFY(s.w);
    MainMenu& m = s.w->Menu();
    m.UpdateAllEnabling();
    for (const char* item : {"PrintNormal", "PrintSelect", "PrintSelectNot", "PrintTest", "LogPrintNormal",
                             "LogPrint_Test", "PrinterSetup"})
      QVERIFY2(m.Item(QString::fromLatin1(item))->isEnabled(), item);
    s.w->SetCurrentItem(nullptr);
    m.UpdateAllEnabling();
    QVERIFY(!m.Item(QStringLiteral("PopupOneShotCard"))->isEnabled());
    QVERIFY(!m.Item(QStringLiteral("MenuOneShotCard"))->isEnabled());
    s.Log().Get(1)->QslFlags |= QslDeleted;
    s.w->SetCurrentItem(s.Log().Get(1));
    m.UpdateAllEnabling();
    QVERIFY(!m.Item(QStringLiteral("PopupOneShotCard"))->isEnabled());
    s.w->SetCurrentItem(s.Log().Get(0));
    m.UpdateAllEnabling();
    QVERIFY(m.Item(QStringLiteral("PopupOneShotCard"))->isEnabled());
  }
};

QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
