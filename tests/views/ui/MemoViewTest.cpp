// The memo view: it shows the memo of the current record, reloads only for another record,
// empties itself for none or a deleted one, and follows the change notices.
#include <algorithm>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "app/ChangeNotice.h"
#include "logstore/TLogItem.h"
#include "support/Fakes.h"
#include "text/Cp932Convert.h"
#include "views/ui/TMemoViewDlg.h"

using namespace zurozi;
using namespace zurozi::ui;
using zurozi::testing::FakeStatusPanel;

namespace {

TLogItem Record(int recNo, const std::string& memo, std::uint16_t flags = 0) {
  TLogItem r;
  r.RecNo = recNo;
  r.Memo = memo;
  r.QslFlags = flags;
  return r;
}

struct MemoFixture {
  FakeStatusPanel status;
  TLogItem* current = nullptr;
  TMemoViewDlg view{[this] { return current; }, status};

  MemoFixture() {
    status.current = "hint";
    status.saved = "kept";  // another notice's saved text is left alone
  }
  // How often a memo was transferred into the view.
  int Transfers() const {
    return int(std::count(status.history.begin(), status.history.end(), SJ("メモ転送中...")));
  }
  QString Text() const { return view.Memo1->toPlainText(); }
  void Send(Notice notice) {
    ChangeNotice event(notice);
    QApplication::sendEvent(&view, &event);
  }
};

}  // namespace

class MemoViewTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheCurrentRecordAndReloadsOnlyForAnotherOne() {
    MemoFixture f;
    TLogItem first = Record(1, SJ("一行目\r\n二行目"));
    TLogItem second = Record(2, "QSL via bureau");

    f.current = &first;
    f.view.RefreshMemo();
    QCOMPARE(f.Text(), QString::fromUtf8("一行目\n二行目"));
    QCOMPARE(f.view.ShownRecNo(), 1);
    QCOMPARE(f.Transfers(), 1);
    QCOMPARE(f.status.current, std::string("hint"));  // the panel's text is put back
    QCOMPARE(f.status.saved, std::string("kept"));

    f.view.RefreshMemo();  // another cell of the same record
    QCOMPARE(f.Transfers(), 1);

    f.current = &second;
    f.view.RefreshMemo();
    QCOMPARE(f.Text(), QStringLiteral("QSL via bureau"));
    QCOMPARE(f.view.ShownRecNo(), 2);
    QCOMPARE(f.Transfers(), 2);
  }

  void noneOrADeletedRecordEmptiesTheView() {
    TLogItem shown = Record(3, "memo");
    TLogItem deleted = Record(4, "gone", QslDeleted);
    for (TLogItem* next : {static_cast<TLogItem*>(nullptr), &deleted}) {
      MemoFixture f;
      f.current = &shown;
      f.view.RefreshMemo();
      f.current = next;
      f.view.RefreshMemo();
      QVERIFY(f.Text().isEmpty());
      QCOMPARE(f.view.ShownRecNo(), 0);
      f.current = &shown;  // the same record again is loaded again
      f.view.RefreshMemo();
      QCOMPARE(f.Text(), QStringLiteral("memo"));
      QCOMPARE(f.Transfers(), 2);
    }
  }

  void aRecordChangedInPlaceIsShownAsItIsNow() {
    MemoFixture f;
    TLogItem record = Record(5, "before");
    f.current = &record;
    f.view.RefreshMemo();

    f.Send(Notice::RecordChanged);  // nothing changed in the memo: no reload
    QCOMPARE(f.Transfers(), 1);
    record.Memo = "after";  // the entry form stored the record with a new memo
    f.Send(Notice::RecordChanged);
    QCOMPARE(f.Text(), QStringLiteral("after"));
    QCOMPARE(f.Transfers(), 2);
    record.QslFlags = QslDeleted;  // the delete flag toggled
    f.Send(Notice::RecordChanged);
    QVERIFY(f.Text().isEmpty());
  }

  void afterTheRowsChangedTheSameRecNoIsLoadedAgain() {
    MemoFixture f;
    TLogItem before = Record(6, "old sixth");
    f.current = &before;
    f.view.RefreshMemo();
    f.Send(Notice::RowsChanged);  // e.g. sorted: RecNo 6 is another record now
    TLogItem after = Record(6, "new sixth");
    f.current = &after;
    f.view.RefreshMemo();
    QCOMPARE(f.Text(), QStringLiteral("new sixth"));
  }

  void isReadOnlyAndTakesTheFont() {
    MemoFixture f;
    QVERIFY(f.view.Memo1->isReadOnly());
    QCOMPARE(f.view.windowTitle(), QString::fromUtf8("交信メモ"));
    QCOMPARE(f.view.SectionName(), QString::fromUtf8("メモ表示"));
    QFont font(QStringLiteral("IPAGothic"), 15);
    f.view.TakeFont(font);
    QCOMPARE(f.view.Memo1->font().pointSize(), 15);
  }
};

QTEST_MAIN(MemoViewTest)
#include "MemoViewTest.moc"
