// The commands on the whole log: sorts, imports and exports with their file dialogs, the
// range dialog, the sounds and the rebuild of the views.
#include <QDir>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/FileDialogs.h"
#include "app/LogFileCommands.h"
#include "logstore/Export.h"
#include "logstore/TLog.h"
#include "printing/ui/TRangeDlg.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/ui/FakeFileDialogs.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"
#include "views/ui/TLogView.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

// Only the call and the date differ between records. The 10:00 time marked J (JST) is what the
// ADIF test later expects as 01:00 UTC.
std::unique_ptr<TLogItem> Qso(const std::string& call, const std::string& date) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = date;
  r->StaTime = "10:00";
  r->JstUtc = "J";
  r->Freq = "7.05";
  r->EmType = "CW";
  r->HisName = SJ("山田");
  return r;
}

// Members are built in declaration order, so the fakes exist before the log, the range dialog, the
// view and the commands that hold references to them. The log starts with three records: record 1
// is JA3CCC, record 2 JA1AAA and record 3 JA2BBB.
struct TestStation {
  TempDir dir;
  FakeProgress progress;
  FakePrompter prompter;
  FakeSoundEvents sounds;
  FakeClock clock;
  FakeFileDialogs files;
  TRangeDlg range{prompter};
  TLog log{progress, prompter};
  ColumnOrder order;
  TLogView view{log, order};
  int rebuilds = 0;
  // The rebuild callback counts its calls and refreshes the view, which is how the tests see that
  // a command rebuilt the rows.
  LogFileCommands commands{{log, prompter, sounds, files, range, clock, [this] {
                              ++rebuilds;
                              view.RecordsRebuilt();
                            }}};

  TestStation() {
    // The exports below expect their default names to begin with JA1ZZZ, the name of this log
    // file.
    log.SetLogPath(dir / "JA1ZZZ.RVK");
    log.Append(Qso("JA3CCC", "2024-03-01"));
    log.Append(Qso("JA1AAA", "2024-01-01"));
    log.Append(Qso("JA2BBB", "2024-02-01"));
    // The constructor refreshes the view directly, so rebuilds counts only the calls made by the
    // commands.
    view.RecordsRebuilt();
  }

  // The operator answers the range dialog with these numbers and OK, or cancels it.
  void AnswerRange(std::optional<std::pair<int, int>> range_) {
    // The answer is queued with a zero delay because Export blocks inside the modal range dialog.
    // The queued code then runs from that dialog's event loop and waits until the dialog is
    // visible.
    QTimer::singleShot(0, &range, [this, range_] {
      QTRY_VERIFY(range.isVisible());
      if (!range_) return range.CancelBtn->click();
      range.StartPos->setValue(range_->first);
      range.EndPos->setValue(range_->second);
      range.OkBtn->click();
    });
  }
};

}  // namespace

class LogFileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void importedCsvRecordsBecomeRows() {
    TestStation s;
    // A CSV file of two records, written by the export of another log.
    FakeProgress progress;
    TLog other(progress, s.prompter);
    other.Append(Qso("JH4DDD", "2024-04-01"));
    other.Append(Qso("JR5EEE", "2024-05-01"));
    // Records 1 to 2 of the other log are both of its records.
    QVERIFY(ExportLogRange(other, s.dir / "in.CSV", ExportFormat::Csv, 1, 2));

    s.files.chosen = s.dir / "in.CSV";
    s.commands.ImportText(TextFormat::Csv);
    QCOMPARE(s.log.Count(), std::size_t(5));
    QCOMPARE(s.log.Get(4)->Call, std::string("JR5EEE"));
    // Five records give seven grid rows, and the cursor ends on the last row, 6.
    QCOMPARE(s.view.Grid().RowCount(), 7);  // count + 2
    QCOMPARE(s.view.Grid().Row(), 6);
    // The checks in this file expect sound 8 after an import, 7 after a sort and 9 after an
    // export.
    QCOMPARE(s.sounds.played, std::vector<int>{8});
    QCOMPARE(s.rebuilds, 1);
    const FileRequest& asked = s.files.opened.at(0);
    QCOMPARE(asked.title, QString::fromUtf8("インポートファイル"));
    QCOMPARE(asked.fileType, 3);
    QCOMPARE(asked.defaultExt, QStringLiteral("CSV"));
    QCOMPARE(asked.fileName, QStringLiteral("*.CSV"));
    QVERIFY(FileDialogs::OpenFileTypes().at(2).startsWith(QStringLiteral("CSV")));

    // HAMLOG asks for its own type; a cancelled dialog changes nothing.
    s.files.chosen.reset();
    s.commands.ImportText(TextFormat::Hamlog);
    QCOMPARE(s.files.opened.at(1).fileType, 4);
    QCOMPARE(s.files.opened.at(1).fileName, QStringLiteral("*.HAM"));
    QCOMPARE(s.log.Count(), std::size_t(5));
    QCOMPARE(s.rebuilds, 1);
  }

  void anotherLogFileIsAppended() {
    TestStation s;
    FakeProgress progress;
    TLog other(progress, s.prompter);
    other.SetLogPath(s.dir / "OTHER.RVK");
    other.Append(Qso("JH4DDD", "2024-04-01"));
    // Saving writes OTHER.RVK so that ImportLog has a file to read.
    QVERIFY(other.Save(false));

    s.files.chosen = other.LogPath();
    s.commands.ImportLog();
    QCOMPARE(s.log.Count(), std::size_t(4));
    QCOMPARE(s.log.Get(3)->Call, std::string("JH4DDD"));
    QCOMPARE(s.view.Grid().RowCount(), 6);
    QCOMPARE(s.files.opened.at(0).fileType, 2);
    QCOMPARE(s.files.opened.at(0).fileName, QStringLiteral("*.RVK"));
    QCOMPARE(s.sounds.played, std::vector<int>{8});
  }

  void sortsRebuildTheRows() {
    TestStation s;
    s.commands.Sort(SortOrder::ByCall);
    QCOMPARE(s.log.Get(0)->Call, std::string("JA1AAA"));
    // After sorting by call, the first record, JA1AAA, appears in row 1, column 7 of the view.
    QCOMPARE(s.view.Model().CellText(1, 7), QStringLiteral("JA1AAA"));
    QCOMPARE(s.sounds.played, std::vector<int>{7});
    QCOMPARE(s.rebuilds, 1);
  }

  void csvExportOverTheChosenRange() {
    TestStation s;
    s.files.chosen = s.dir / "out.CSV";
    // The range 2 to 3 takes JA1AAA and JA2BBB and leaves out record 1, JA3CCC.
    s.AnswerRange(std::pair{2, 3});
    s.commands.Export(2);
    const FileRequest& asked = s.files.saved.at(0);
    QCOMPARE(asked.title, QString::fromUtf8("エクスポートファイル"));
    QCOMPARE(asked.fileType, 1);
    QCOMPARE(asked.defaultExt, QStringLiteral("CSV"));
    QCOMPARE(asked.fileName, QStringLiteral("JA1ZZZ.CSV"));
    QCOMPARE(s.range.HelpContext(), 10065);
    const std::string written = ReadFile(s.dir / "out.CSV");
    QVERIFY(written.find("JA1AAA") != std::string::npos);
    QVERIFY(written.find("JA3CCC") == std::string::npos);  // record 1 is outside the range
    QCOMPARE(s.sounds.played, std::vector<int>{9});

    // Cancelling the range dialog asks for no file.
    s.AnswerRange(std::nullopt);
    s.commands.Export(3);
    QCOMPARE(s.files.saved.size(), std::size_t(1));
    QCOMPARE(s.sounds.played.size(), std::size_t(1));
  }

  // The ADIF menu entries: records 2 to 3 out as an ADI file, and back into another log.
  void adifExportAndImportThroughTheMenus() {
    TestStation s;
    s.files.chosen = s.dir / "out.ADI";
    s.AnswerRange(std::pair{2, 3});
    s.commands.Export(4);
    QCOMPARE(s.files.saved.at(0).fileType, 6);
    QCOMPARE(s.files.saved.at(0).fileName, QStringLiteral("JA1ZZZ.ADI"));
    const std::string written = ReadFile(s.dir / "out.ADI");
    // An ADIF field carries its length after the colon: JA1AAA has six characters.
    QVERIFY(written.find("<CALL:6>JA1AAA") != std::string::npos);
    QVERIFY(written.find("JA3CCC") == std::string::npos);
    QCOMPARE(s.sounds.played, std::vector<int>{9});

    TestStation other;
    // The second station is emptied so that only the imported records are counted.
    other.log.Clear();
    other.view.RecordsRebuilt();
    other.files.chosen = s.dir / "out.ADI";
    other.commands.ImportAdif();
    QCOMPARE(other.files.opened.at(0).fileType, 8);
    QCOMPARE(other.log.Count(), std::size_t(2));
    QCOMPARE(other.log.Get(0)->Call, std::string("JA1AAA"));
    // JST is UTC plus nine hours, so 10:00 becomes 01:00, and the import marks the time as U.
    QCOMPARE(other.log.Get(0)->StaTime, std::string("01:00"));  // 10:00 JST is 01:00 UTC
    QCOMPARE(other.log.Get(0)->JstUtc, std::string("U"));
    QCOMPARE(other.rebuilds, 1);
    // The same file again adds nothing: its QSOs are in the log already.
    other.commands.ImportAdif();
    QCOMPARE(other.log.Count(), std::size_t(2));
  }

  // An empty log: every export says there is nothing to write and writes no file.
  void emptyLogExportsNothing() {
    TestStation s;
    s.log.Clear();
    s.files.chosen = s.dir / "out.CSV";
    bool rangeShown = false;  // a range dialog shown by mistake is closed, not waited for
    QTimer watch;
    // The timer checks every 20 ms. A range dialog shown wrongly is recorded and rejected, so the
    // test fails instead of hanging in the dialog.
    QObject::connect(&watch, &QTimer::timeout, &s.range, [&] {
      if (s.range.isVisible()) rangeShown = true, s.range.reject();
    });
    watch.start(20);
    // Each of the three export tags must show its own "nothing to write" message.
    for (int tag : {0, 2, 3}) s.commands.Export(tag);
    QVERIFY(!rangeShown);
    QCOMPARE(s.prompter.ShownUtf8().size(), std::size_t(3));
    for (const std::string& text : s.prompter.ShownUtf8())
      QVERIFY(QString::fromStdString(text).contains(QString::fromUtf8("出力するデータがありません")));
    QVERIFY(s.files.saved.empty());
    QVERIFY(!FileExists(s.dir / "out.CSV"));
    QVERIFY(s.sounds.played.empty());
  }

  void oldVersionExportWritesW31IntoTheCurrentFolder() {
    TestStation s;
    const QString before = QDir::currentPath();
    // The old-version export writes into the current folder without a file dialog, so the current
    // folder is pointed at the temporary folder.
    QDir::setCurrent(QString::fromStdString(s.dir.path()));

    // The first confirmation is answered Cancel, so the first run writes nothing.
    s.prompter.answers.push_back(Answer::Cancel);
    s.AnswerRange(std::pair{1, 3});
    s.commands.Export(0);
    QVERIFY(!FileExists(s.dir / "JA1ZZZ.W31"));

    s.AnswerRange(std::pair{1, 3});
    s.commands.Export(0);
    // The folder is restored before the checks, because a failed QVERIFY returns from the test at
    // once.
    QDir::setCurrent(before);
    QVERIFY(FileExists(s.dir / "JA1ZZZ.W31"));
    QVERIFY(s.files.saved.empty());  // no file dialog
    // This export uses help context 10064, while the CSV export above uses 10065.
    QCOMPARE(s.range.HelpContext(), 10064);
    QVERIFY(QString::fromStdString(text::Cp932ToUtf8(s.prompter.shown.at(0).text))
                .endsWith(QString::fromUtf8("開始しますか？")));
    QCOMPARE(s.sounds.played, std::vector<int>{9});
  }
};

QTEST_MAIN(LogFileCommandsTest)
#include "LogFileCommandsTest.moc"
