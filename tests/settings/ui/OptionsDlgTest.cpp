// The options dialog: cancelling puts every setting back, OK keeps them; the controls edit
// the live settings; the sound page, the folder fields, the label clicks, the page help and
// the grid calculator on a double click; hiding tells the child windows.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/Main.h"
#include "app/MainMenu.h"
#include "entry/ui/CalcGrid.h"
#include "settings/TSettings.h"
#include "settings/ui/OptionsDlg.h"
#include "support/TempDir.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"

using namespace zurozi;
using namespace zurozi::testing;

namespace {

// Finds a child by object name; qFatal ends the run so that a renamed control fails at once rather
// than being dereferenced as null.
template <typename T>
T* Control(QWidget* dlg, const char* name) {
  T* w = dlg->findChild<T*>(QString::fromLatin1(name));
  if (!w) qFatal("no control %s", name);
  return w;
}

// Changes one of each kind of control the dialog has.
void ChangeEverything(QWidget* dlg) {
  Control<QCheckBox>(dlg, "RealTime")->setChecked(false);
  Control<QCheckBox>(dlg, "ImeMemo")->setChecked(false);
  Control<QSpinBox>(dlg, "AutoSaveInt")->setValue(60);
  Control<QLineEdit>(dlg, "ExceptPreFix")->setText(QStringLiteral("7K1"));
  Control<QLineEdit>(dlg, "EditCW")->setText(QStringLiteral("CW,A1A"));
  Control<QLineEdit>(dlg, "Backup2")->setText(QStringLiteral("/mnt/usb"));
  Control<QLineEdit>(dlg, "CardImageFolder")->setText(QStringLiteral("/qsl"));
  Control<QLineEdit>(dlg, "MyName")->setText(QStringLiteral("太郎"));
  // The row is chosen before the text is set, so the text goes into sound slot 2.
  Control<QListWidget>(dlg, "SoundList")->setCurrentRow(2);
  Control<QLineEdit>(dlg, "SoundEdit")->setText(QStringLiteral("/snd/first.wav"));
}

// Compares just the fields ChangeEverything touches.
bool SameOptions(const TSettings& a, const TSettings& b) {
  return a.RealTime == b.RealTime && a.ImeMemo == b.ImeMemo && a.AutoSaveInt == b.AutoSaveInt &&
         a.ExceptPreFix == b.ExceptPreFix && a.EditCW == b.EditCW && a.Backup2 == b.Backup2 &&
         a.CardImageFolder == b.CardImageFolder &&
         a.MyName == b.MyName && a.SoundFiles == b.SoundFiles;
}

// The dialog on its own, over its own settings and calculator.
struct Standalone {
  // Members are built in declaration order, so the calculator exists before the dialog that takes
  // it, and the grid before the calculator.
  FakeSoundEvents sounds;
  TSettings settings;
  GridLocatorInput grid;
  ui::TCalcGridDlg calc{grid};
  ui::TOptionsDlg dlg{settings, sounds, calc};
};

}  // namespace

class OptionsDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void CancelPutsEverySettingBack();
  void OkKeepsTheChangesAndTellsTheChildren();
  void SoundPageWritesTheSelectedSlotAndPlaysIt();
  void LabelClickFocusesItsFieldAndPagesHaveTheirHelp();
  void DoubleClickOnTheGridOpensTheCalculator();
  void LeavingWithAutoSaveOffResetsTheCounter();
  void ChoosersOpenInTheStationOrTheirOwnFolder();
};

void OptionsDlgTest::CancelPutsEverySettingBack() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 1);
  QVERIFY(w);
  TSettings before;
  before.Assign(w->Settings());
  before.SoundFiles = w->Settings().SoundFiles;
  bool shown = false;
  // The handler runs while the dialog is open modally, so the checks inside it see the dialog's
  // effect before it closes.
  OnNextModal([&](QWidget* dlg) {
    shown = true;
    ChangeEverything(dlg);
    QVERIFY(!SameOptions(w->Settings(), before));  // the controls edit the live settings
    static_cast<QDialog*>(dlg)->reject();
  });
  w->Menu().Item(QStringLiteral("OptionEnvs"))->trigger();
  QVERIFY(shown);
  // After reject, the live settings again equal the copy taken before the dialog opened.
  QVERIFY(SameOptions(w->Settings(), before));
  w->SetOwnCall("");
}

void OptionsDlgTest::OkKeepsTheChangesAndTellsTheChildren() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 1);
  QVERIFY(w);
  // Counts events of the settings-changed notice type that reach this widget.
  struct Recorder : QWidget {
    int notices = 0;
    bool event(QEvent* e) override {
      if (e->type() == ui::ChangeNotice::TypeOf(ui::Notice::SettingsChanged)) ++notices;
      return QWidget::event(e);
    }
  };
  auto* child = new Recorder;
  // Added as an MDI child so that it is among the windows told of the change.
  w->MdiArea()->addSubWindow(child);
  OnNextModal([](QWidget* dlg) {
    ChangeEverything(dlg);
    static_cast<QDialog*>(dlg)->accept();
  });
  w->Menu().Item(QStringLiteral("OptionEnvs"))->trigger();
  const TSettings& s = w->Settings();
  QVERIFY(!s.RealTime);
  QCOMPARE(s.AutoSaveInt, 60);
  // The main window's auto-save interval follows the new setting at once.
  QCOMPARE(w->AutoSaveInterval(), 60);
  QCOMPARE(s.EditCW, std::string("CW,A1A"));
  QCOMPARE(s.MyName, SJ("太郎"));
  QCOMPARE(s.CardImageFolder, std::string("/qsl"));
  QCOMPARE(s.SoundFiles[2], std::string("/snd/first.wav"));
  // One OK gives exactly one notice.
  QCOMPARE(child->notices, 1);
  w->SetOwnCall("");
}

void OptionsDlgTest::SoundPageWritesTheSelectedSlotAndPlaysIt() {
  Standalone d;
  d.settings.SoundFiles[5] = "/snd/notwkd.wav";
  d.dlg.show();
  auto* list = Control<QListWidget>(&d.dlg, "SoundList");
  auto* edit = Control<QLineEdit>(&d.dlg, "SoundEdit");
  // Eleven rows, as many as the sound keys the save writes.
  QCOMPARE(list->count(), 11);
  QCOMPARE(list->item(0)->text(), QStringLiteral("DADEDO95 起動"));
  list->setCurrentRow(5);
  QCOMPARE(edit->text(), QStringLiteral("/snd/notwkd.wav"));
  // A keystroke in the edit updates the selected slot at once.
  QTest::keyClicks(edit, QStringLiteral("2"));
  QCOMPARE(d.settings.SoundFiles[5], std::string("/snd/notwkd.wav2"));  // every keystroke
  list->setCurrentRow(6);
  // The new row's slot is empty, so the edit shows empty text.
  QCOMPARE(edit->text(), QString());
  QCOMPARE(d.settings.SoundFiles[5], std::string("/snd/notwkd.wav2"));  // the other slot kept
  Control<QToolButton>(&d.dlg, "TestSound")->click();
  // The test button plays the selected row, 6.
  QCOMPARE(d.sounds.played, std::vector<int>{6});
}

void OptionsDlgTest::LabelClickFocusesItsFieldAndPagesHaveTheirHelp() {
  Standalone d;
  int helped = -1;
  d.dlg.SetHelpRequest([&](int context) { helped = context; });
  d.dlg.show();
  QVERIFY(QTest::qWaitForWindowActive(&d.dlg));
  for (int page = 0; page < 5; ++page) {
    d.dlg.Pages()->setCurrentIndex(page);
    // Page i has help context 10071 + i.
    QCOMPARE(d.dlg.HelpContext(), 10071 + page);
  }
  Control<QPushButton>(&d.dlg, "HelpBtn")->click();
  // The button passes the current page's context; the loop ended on page 4.
  QCOMPARE(helped, 10075);

  d.dlg.Pages()->setCurrentIndex(1);
  QLabel* ssb = nullptr;
  for (QLabel* l : d.dlg.findChildren<QLabel*>())
    if (l->text() == QStringLiteral("SSB")) ssb = l;
  QVERIFY(ssb);
  // Clicking a label moves the focus to the field it names.
  QTest::mouseClick(ssb, Qt::LeftButton);
  QVERIFY(Control<QLineEdit>(&d.dlg, "EditSSB")->hasFocus());
  // Letters typed into the mode lists are kept in upper case.
  Control<QLineEdit>(&d.dlg, "EditSSB")->clear();
  QTest::keyClicks(Control<QLineEdit>(&d.dlg, "EditSSB"), QStringLiteral("ssb,a3j"));
  QCOMPARE(Control<QLineEdit>(&d.dlg, "EditSSB")->text(), QStringLiteral("SSB,A3J"));
  QCOMPARE(d.settings.EditSSB, std::string("SSB,A3J"));
}

void OptionsDlgTest::DoubleClickOnTheGridOpensTheCalculator() {
  Standalone d;
  d.dlg.show();
  d.dlg.Pages()->setCurrentIndex(4);
  // The handler fills the calculator and accepts it; the dialog takes the locator it computes.
  OnNextModal([&](QWidget*) {
    d.calc.Deg_K->setValue(139);
    d.calc.Min_K->setValue(45);
    d.calc.Deg_I->setValue(35);
    d.calc.Min_I->setValue(40);
    d.calc.accept();
  });
  QTest::mouseDClick(Control<QLineEdit>(&d.dlg, "MyHomeGrid"), Qt::LeftButton);
  // 139°45′ and 35°40′ give PM95VQ.
  QCOMPARE(d.settings.MyHomeGrid, std::string("PM95VQ"));
  QCOMPARE(d.grid.Deg_K, 139);  // the calculator keeps its values for the next time
}

void OptionsDlgTest::LeavingWithAutoSaveOffResetsTheCounter() {
  ShellHarness h;
  auto w = h.OpenStation("JA1ZZZ", 1);
  QVERIFY(w);
  // Fifty ticks count fifty.
  for (int i = 0; i < 50; ++i) w->TimerTick();
  QCOMPARE(int(w->AutoSaveCount()), 50);
  OnNextModal([](QWidget* dlg) {
    Control<QSpinBox>(dlg, "AutoSaveInt")->setValue(0);
    static_cast<QDialog*>(dlg)->accept();
  });
  w->Menu().Item(QStringLiteral("OptionEnvs"))->trigger();
  // Accepting with an interval of 0 clears the counter.
  QCOMPARE(int(w->AutoSaveCount()), 0);
  w->TimerTick();
  QCOMPARE(int(w->AutoSaveCount()), 0);  // an interval of 0 switches the auto-save off
  w->SetOwnCall("");
}

// A folder chosen in another file dialog is never where a chooser of the dialog opens.
void OptionsDlgTest::ChoosersOpenInTheStationOrTheirOwnFolder() {
  TempDir dir;
  for (const char* folder : {"b1", "elsewhere"}) std::filesystem::create_directories(dir / folder);
  const QString station = QString::fromStdString(dir.path());
  Standalone s;
  s.dlg.SetStationFolder(station);
  // Chooses `folder` in the next file dialog and notes where that dialog opened.
  QString opened;
  // Registers a one-shot handler for the next file dialog: it records where the dialog opened,
  // then accepts the folder given or, when that is empty, cancels.
  const auto chooseNext = [&opened](const QString& folder) {
    OnNextModal([&opened, folder](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      opened = dialog->directory().absolutePath();
      if (folder.isEmpty()) return dialog->reject();
      dialog->selectFile(folder);
      static_cast<QDialog*>(dialog)->accept();
    });
  };
  chooseNext(QString::fromStdString(dir / "elsewhere"));
  // An outside file dialog first chooses "elsewhere"; the checks below show the dialog's choosers
  // do not open there.
  QFileDialog::getExistingDirectory(nullptr, QString(), station);

  chooseNext(QString::fromStdString(dir / "b1"));
  Control<QPushButton>(&s.dlg, "BrowseBackup1")->click();
  // With an empty field the backup chooser opens in the station folder, and the choice fills the
  // field.
  QCOMPARE(opened, station);
  QCOMPARE(Control<QLineEdit>(&s.dlg, "Backup1")->text(), QString::fromStdString(dir / "b1"));
  // An empty field opens where the backup chooser chose last; the sound chooser, unused,
  // in the station's folder.
  chooseNext({});
  Control<QPushButton>(&s.dlg, "BrowseBackup2")->click();
  // The second backup chooser opens where the backup chooser chose last.
  QCOMPARE(opened, QString::fromStdString(dir / "b1"));
  Control<QLineEdit>(&s.dlg, "SoundEdit")->clear();
  chooseNext({});
  Control<QPushButton>(&s.dlg, "BrowseSound")->click();
  // The sound field was cleared, so its chooser opens in the station folder.
  QCOMPARE(opened, station);
  // The card-image folder has a chooser of its own too.
  chooseNext(QString::fromStdString(dir / "elsewhere"));
  Control<QPushButton>(&s.dlg, "BrowseCardImageFolder")->click();
  // The card-image chooser also opens in the station folder and fills its own field.
  QCOMPARE(opened, station);
  QCOMPARE(Control<QLineEdit>(&s.dlg, "CardImageFolder")->text(),
           QString::fromStdString(dir / "elsewhere"));
}

QTEST_MAIN(OptionsDlgTest)
#include "OptionsDlgTest.moc"
