// The program's open and save dialogs: Japanese labels, each file type shown once, and each
// dialog starting in the station's folder or in the folder it chose itself last.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <filesystem>

#include "app/FileDialogs.h"
#include "app/QtTranslations.h"
#include "support/TempDir.h"
#include "support/ui/GuiActions.h"
#include "support/ui/ShellHarness.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

QString Q(const std::string& path) { return QString::fromStdString(path); }

// Runs `look` on the file dialog the next call shows, then closes it with Cancel.
void LookAtNextDialog(std::function<void(QFileDialog&)> look) {
  OnNextModal([look](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    look(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// Chooses this file (or folder) in the next file dialog.
void ChooseInNextDialog(const QString& path) {
  OnNextModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    ChooseInFileDialog(*dialog, path);
  });
}

QStringList ShownTypes(const QFileDialog& dialog) {
  QStringList shown;
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  for (int i = 0; types && i < types->count(); ++i) shown << types->itemText(i);
  return shown;
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(InstallQtJapanese(*QCoreApplication::instance())); }

  void TypesAreShownOnceAndTheDialogSpeaksJapanese() {
    TempDir dir;
    QtFileDialogs files(nullptr, Q(dir.path()));
    QStringList openTypes, saveTypes;
    QString lookIn, fileName;
    LookAtNextDialog([&](QFileDialog& dialog) {
      openTypes = ShownTypes(dialog);
      lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
      fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
    });
    QVERIFY(!files.Open({QStringLiteral("インポートファイル"), 3, "CSV", "*.CSV"}));
    LookAtNextDialog([&](QFileDialog& dialog) { saveTypes = ShownTypes(dialog); });
    QVERIFY(!files.Save({QStringLiteral("エクスポートファイル"), 1, "CSV", "JA1ZZZ.CSV"}));

    QCOMPARE(openTypes.size(), 8);
    QCOMPARE(openTypes.at(7), QStringLiteral("ADIFファイル (*.ADI,*.ADX)"));
    QCOMPARE(openTypes.at(2), QStringLiteral("CSVﾌｧｲﾙ (*.CSV)"));
    QCOMPARE(openTypes.at(3), QStringLiteral("ﾊﾑﾛｸﾞﾃｷｽﾄﾌｧｲﾙ (*.HAM,*.TXT)"));
    QCOMPARE(saveTypes.size(), 7);
    QCOMPARE(saveTypes.at(0), QStringLiteral("CSVﾌｧｲﾙ (*.CSV)"));
    for (const QString& shown : openTypes + saveTypes) QCOMPARE(shown.count(QLatin1Char('(')), 1);
    // Qt's own labels ("Look in:", "File name:") in Japanese.
    QVERIFY2(lookIn != QStringLiteral("Look in:"), qPrintable(lookIn));
    QVERIFY2(fileName.contains(QStringLiteral("ファイル名")), qPrintable(fileName));
  }

  // The masks still pick the files: the HAMLOG type lists both of its kinds.
  void TypesStillFilterByTheirMasks() {
    TempDir dir;
    for (const char* name : {"a.HAM", "b.TXT", "c.CSV"}) WriteFile(dir / name, "x");
    QtFileDialogs files(nullptr, Q(dir.path()));
    QStringList listed;
    LookAtNextDialog([&](QFileDialog& dialog) {
      auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
      QVERIFY(list);
      QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
      for (int row = 0; row < 2; ++row)
        listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    });
    files.Open({QStringLiteral("インポートファイル"), 4, "HAM", "*.HAM"});
    listed.sort();
    QCOMPARE(listed, (QStringList{"a.HAM", "b.TXT"}));
  }

  void EachDialogStartsInItsOwnFolder() {
    TempDir dir;
    std::filesystem::create_directories(dir / "imports");
    std::filesystem::create_directories(dir / "backup");
    WriteFile(dir / "imports/in.CSV", "x");
    QtFileDialogs files(nullptr, Q(dir.path()));

    // First use: the station's folder; the open dialog then keeps the folder it chose.
    QString started;
    ChooseInNextDialog(Q(dir / "imports/in.CSV"));
    QCOMPARE(files.Open({QStringLiteral("インポートファイル"), 3, "CSV", "*.CSV"}),
             std::optional<std::string>(dir / "imports/in.CSV"));
    LookAtNextDialog([&](QFileDialog& dialog) { started = dialog.directory().absolutePath(); });
    files.Open({QStringLiteral("インポートファイル"), 3, "CSV", "*.CSV"});
    QCOMPARE(started, Q(dir / "imports"));

    // Another dialog of the program (the backup folder chooser) goes elsewhere.
    ChooseInNextDialog(Q(dir / "backup"));
    QCOMPARE(QFileDialog::getExistingDirectory(nullptr, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ先"),
                                               Q(dir.path())),
             Q(dir / "backup"));

    // The save dialog has chosen nothing yet: the station's folder, not the others'.
    LookAtNextDialog([&](QFileDialog& dialog) { started = dialog.directory().absolutePath(); });
    files.Save({QStringLiteral("エクスポートファイル"), 1, "CSV", "JA1ZZZ.CSV"});
    QCOMPARE(started, Q(dir.path()));
    LookAtNextDialog([&](QFileDialog& dialog) { started = dialog.directory().absolutePath(); });
    files.Open({QStringLiteral("インポートファイル"), 3, "CSV", "*.CSV"});
    QCOMPARE(started, Q(dir / "imports"));
  }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
