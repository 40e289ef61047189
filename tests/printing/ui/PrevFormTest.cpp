// The preview window: one page at a time, the page buttons and field, the zoom box with its
// typed values, fitting, and the print button's page range.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "printing/DisplayList.h"
#include "printing/ui/TPrevForm.h"
#include "support/Fakes.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::printing::PageRange;
using zurozi::testing::FakePrompter;

namespace {

printing::DisplayList Document(int pages) {
  printing::DisplayList doc;
  doc.BeginDoc();
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) doc.NewPage();
    doc.TextOut({40, 40}, "PAGE " + std::to_string(p));
  }
  doc.EndDoc();
  return doc;
}

// Shows the document in the preview and runs `operate` while it is up.
std::vector<PageRange> Show(TPrevForm& preview, const printing::DisplayList& doc,
                            std::function<void()> operate,
                            std::optional<PageRange> chosen = std::nullopt,
                            std::vector<PageRange>* sent = nullptr, bool printerWorks = true) {
  // Execute shows the form modally and blocks, so the checks are queued on a zero-delay timer that
  // fires inside its loop. QTRY_VERIFY waits until the window is really up before `operate`
  // touches it. The CloseBtn click afterwards ends Execute so that Show can return.
  QTimer::singleShot(0, &preview, [&preview, operate] {
    QTRY_VERIFY(preview.isVisible());
    operate();
    preview.CloseBtn->click();
  });
  // The page-range callback ignores its int argument and returns `chosen`, with nullopt meaning
  // the print dialog was cancelled. The print callback records each range in `sent` when one is
  // given and returns `printerWorks`. Execute returns the ranges counted as printed: {2,3} with a
  // working printer gives one sent range and one printed range.
  return preview.Execute(
      doc, printing::PageMetrics::EdgeToEdge(100, 148), [chosen](int) { return chosen; },
      [sent, printerWorks](PageRange r) {
        if (sent) sent->push_back(r);
        return printerWorks;
      });
}

// Selecting the whole text first makes the typed keys replace the current zoom instead of being
// appended to it, and Return commits the entry.
void TypeZoom(TPrevForm& preview, const QString& text) {
  preview.ZoomBox->lineEdit()->selectAll();
  QTest::keyClicks(preview.ZoomBox->lineEdit(), text);
  QTest::keyClick(preview.ZoomBox->lineEdit(), Qt::Key_Return);
}

}  // namespace

class PrevFormTest : public QObject {
  Q_OBJECT

 private slots:
  void pageButtonsAndField() {
    FakePrompter prompter;
    TPrevForm preview(prompter);
    const auto doc = Document(3);
    Show(preview, doc, [&] {
      QCOMPARE(preview.windowTitle(), QString::fromUtf8("印刷プレビュー"));
      QVERIFY(preview.isMaximized());
      QCOMPARE(preview.CurrentPage(), 1);
      // The number is right-aligned in five columns and the total left-aligned in five, as the
      // asprintf format below spells out. Page 1 of 3 gives four spaces, "1/3" and four more
      // spaces.
      QCOMPARE(preview.PageField->text(), QStringLiteral("    1/3    "));
      QCOMPARE(preview.focusWidget(), preview.PageField);
      struct Step {
        QToolButton* button;
        int page;
        bool back, forward;  // 先頭/前頁 and 次頁/最後 enabled
      };
      // Each step clicks its button, or none for the starting state, then checks the page and both
      // button pairs. The walk first, next, last, prior, first reaches both ends. The back pair is
      // off on page 1 and the forward pair on page 3.
      for (const Step s : {Step{nullptr, 1, false, true}, Step{preview.NextPageBtn, 2, true, true},
                           Step{preview.LastPageBtn, 3, true, false},
                           Step{preview.PriorPageBtn, 2, true, true},
                           Step{preview.FirstPageBtn, 1, false, true}}) {
        if (s.button) s.button->click();
        QCOMPARE(preview.CurrentPage(), s.page);
        QCOMPARE(preview.PageField->text(), QString::asprintf("%5d/%-5d", s.page, 3));
        QCOMPARE(preview.FirstPageBtn->isEnabled(), s.back);
        QCOMPARE(preview.PriorPageBtn->isEnabled(), s.back);
        QCOMPARE(preview.NextPageBtn->isEnabled(), s.forward);
        QCOMPARE(preview.LastPageBtn->isEnabled(), s.forward);
      }
    });
    // Shown again: back on page 1. One page: every page button is off.
    const auto one = Document(1);
    // The same form is reused here. Execute starts again at page 1, and with a single page there
    // is neither a page before nor one after, so all four buttons are off.
    Show(preview, one, [&] {
      QCOMPARE(preview.PageField->text(), QStringLiteral("    1/1    "));
      for (QToolButton* b : {preview.FirstPageBtn, preview.PriorPageBtn, preview.NextPageBtn,
                             preview.LastPageBtn})
        QVERIFY(!b->isEnabled());
    });
  }

  void zoomBox() {
    FakePrompter prompter;
    TPrevForm preview(prompter);
    const auto doc = Document(2);
    Show(preview, doc, [&] {
      // Shown fitted to the height, the zoom box telling the percentage.
      const int fitted = preview.Zoom();
      QCOMPARE(preview.ZoomBox->currentText(), QString::number(fitted) + "%");
      struct Case {
        const char* typed;
        int zoom;
        const char* shown;
      };
      // A percent suffix is accepted, and a bare number gets the sign added. 2500 is capped to
      // 1000, and a space before the sign is dropped.
      for (const Case c : {Case{"150%", 150, "150%"}, Case{"75", 75, "75%"},
                           Case{"2500", 1000, "1000%"}, Case{"200 %", 200, "200%"}}) {
        TypeZoom(preview, QString::fromUtf8(c.typed));
        QCOMPARE(preview.Zoom(), c.zoom);
        QCOMPARE(preview.ZoomBox->currentText(), QString::fromUtf8(c.shown));
      }
      // No accepted entry raised a message.
      QVERIFY(prompter.shown.empty());
      // Non-numeric text leaves the zoom at the previous 200 and puts that back in the box. It
      // also shows one error through the prompter.
      TypeZoom(preview, QStringLiteral("abc"));
      QCOMPARE(preview.Zoom(), 200);
      QCOMPARE(preview.ZoomBox->currentText(), QStringLiteral("200%"));
      QCOMPARE(prompter.ShownUtf8(), std::vector<std::string>{"'abc' は正しい整数値ではありません"});
      QCOMPARE(prompter.shown[0].type, MsgType::Error);
      // A choice from the list.
      preview.ZoomBox->setCurrentIndex(4);
      emit preview.ZoomBox->activated(4);
      QCOMPARE(preview.Zoom(), 50);
      // A postcard is taller than wide: fitting the width zooms further in than the height.
      preview.FitHeightBtn->click();
      const int byHeight = preview.Zoom();
      preview.FitWidthBtn->click();
      QVERIFY(preview.Zoom() > byHeight);
      // Fitting rewrites the box text as well as the zoom.
      QCOMPARE(preview.ZoomBox->currentText(), QString::number(preview.Zoom()) + "%");
    });
  }

  void printButtonSendsTheChosenPages() {
    FakePrompter prompter;
    TPrevForm preview(prompter);
    const auto doc = Document(5);
    std::vector<PageRange> sent;
    // The range {2,3} is the answer the print dialog gives, and `sent` collects what reaches the
    // printer callback.
    auto printed = Show(preview, doc, [&] { preview.PrintBtn->click(); }, PageRange{2, 3}, &sent);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(printed.size(), std::size_t(1));
    QCOMPARE(printed[0].from, 2);
    QCOMPARE(printed[0].to, 3);
    QVERIFY(preview.PrintBtn->toolTip() == QString::fromUtf8("印刷"));
    // Cancelled in the print dialog, or refused by the printer: nothing counts as printed.
    sent.clear();
    // With no range chosen, the printer callback is never reached and nothing is returned.
    QVERIFY(Show(preview, doc, [&] { preview.PrintBtn->click(); }, std::nullopt, &sent).empty());
    QVERIFY(sent.empty());
    // A range chosen but refused by the print callback also leaves the returned list empty.
    QVERIFY(Show(preview, doc, [&] { preview.PrintBtn->click(); }, PageRange{1, 5}, &sent, false).empty());
  }
};

QTEST_MAIN(PrevFormTest)
#include "PrevFormTest.moc"
