// The QSO entry form in the running program: a contact typed from the log list's new-entry
// row into the log and its file, several open records, the refused registrations, editing a
// logged record, and the default values in the template mode. The form's rules themselves
// are tested without windows in tests/entry.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <map>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/EntryCommands.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/StationViews.h"
#include "common/NullInteraction.h"
#include "entry/EntryForm.h"
#include "entry/ui/CardImageArea.h"
#include "entry/ui/DataInputDlg.h"
#include "entry/ui/DataPage.h"
#include "entry/ui/PastQsoPage.h"
#include "logstore/TLog.h"
#include "places/BandIndex.h"
#include "places/TJccList.h"
#include "settings/ProfileFile.h"
#include "support/FakeEntryDialogs.h"
#include "support/ui/ShellHarness.h"
#include "text/Cp932Convert.h"
#include "views/ui/TLogView.h"

using namespace zurozi;
using namespace zurozi::ui;
using namespace zurozi::testing;

namespace {

std::string Sj(const char* utf8) { return text::Utf8ToCp932(utf8); }

// A running station with the entry form's dialogs scripted.
struct EntryShell {
  ShellHarness h;
  FakeEntryDialogs dialogs;
  std::unique_ptr<TZurozIin> w;

  // A station whose log holds these records; an empty list starts a new log.
  explicit EntryShell(std::vector<std::unique_ptr<TLogItem>> records = {}) {
    if (!records.empty()) {
      NullProgress progress;
      TLog log(progress, h.prompter);
      for (auto& r : records) log.Append(std::move(r));
      log.SetLogPath(h.Path("JA1ZZZ.RVK"));
      log.Save(false);
    } else {
      h.prompter.answers = {Answer::Ok};  // start a new log
    }
    w = h.MakeWindow("JA1ZZZ");
    if (!h.Start(*w)) return;
    w->activateWindow();
    // The keys and the focus go where they go for the operator only in the active window.
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }))
      qWarning("the main window did not become active");
    w->Views().Entry().SetDialogs(&dialogs);
    w->Settings().RealTime = false;
  }
  ~EntryShell() {
    if (w) w->SetOwnCall("");
  }

  TLog& Log() const { return *w->Log(); }
  TDataInputDlg* Form() const { return w->Views().Entry().Form(); }
  QLineEdit* Edit(int field) const { return Form()->Data().Edit(field); }
  void Focus(int field) const {
    Form()->Data().FieldControl(field)->setFocus(Qt::TabFocusReason);
  }
  // Focuses the field and types into it as the keyboard does.
  void Type(int field, const char* keys) const {
    Focus(field);
    QTest::keyClicks(Edit(field), QString::fromLatin1(keys));
  }
};

std::unique_ptr<TLogItem> Qso(const char* call, const char* name) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->HisName = name;
  r->Date = "2024-05-01";
  r->StaTime = "10:00";
  r->JstUtc = "J";
  r->Freq = "7.05";
  r->EmType = "CW";
  return r;
}

// One hiragana as the input method hands it over: a key event carrying the character.
void TypeText(QWidget* w, const char* utf8) {
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8(utf8), Qt::NoModifier);
}

}  // namespace

class DataInputDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void ContactTypedFromTheNewEntryRowIsLoggedAndSaved();
  void SeveralSheetsAndAltDigits();
  void RefusedRegistrationsChangeNothing();
  void EditingALoggedRecordKeepsItsNumberAndCards();
  void TemplateModeChangesTheDefaultsOnlyOnOk();
  void InputOrderAndPanesComeFromAndGoToTheSettings();
};

void DataInputDlgTest::ContactTypedFromTheNewEntryRowIsLoggedAndSaved() {
  EntryShell s;
  QVERIFY(s.w && s.w->Running());
  TSettings& settings = s.w->Settings();
  settings.Freq.Items = {"7.", "14.025"};
  settings.Freq.ItemIndex = 0;
  s.dialogs.listSelect = 0;                  // the list editor closes on "7."
  s.h.prompter.inputs = {std::string("025")};  // "追加入力": the rest of the frequency

  // Enter on the log list's new-entry row opens the form on a new record.
  TLogView* list = s.w->Views().LogView();
  QVERIFY(list);
  QCOMPARE(list->Grid().Row(), 1);
  QTest::keyClick(&list->Grid(), Qt::Key_Return);
  TDataInputDlg* form = s.Form();
  QVERIFY(form);
  QCOMPARE(s.w->MdiArea()->activeSubWindow()->widget(), form);
  QVERIFY(s.Edit(FieldCall)->hasFocus());
  QCOMPARE(form->windowTitle(), QString::fromUtf8("交信データ（新規追加）  No.     1 "));

  // The call sign in lower case, Enter through the suffix to the name.
  QTest::keyClicks(s.Edit(FieldCall), QStringLiteral("ja1abc"));
  QCOMPARE(s.Edit(FieldCall)->text(), QStringLiteral("JA1ABC"));
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_Return);
  QVERIFY(s.Edit(FieldStroke)->hasFocus());
  QVERIFY(form->windowTitle().endsWith(QString::fromUtf8("[初めての交信]")));
  QCOMPARE(s.h.sounds.played.back(), int(SoundFirstQso));
  QCOMPARE(form->TabSet1()->tabText(0), QStringLiteral("(&1)JA1ABC"));
  QTest::keyClick(s.Edit(FieldStroke), Qt::Key_Return);
  QVERIFY(s.Edit(FieldHisName)->hasFocus());

  // One hiragana in the QTH and Enter: the kana search in area 1, the first place chosen.
  s.Focus(FieldHisQTH);
  TypeText(s.Edit(FieldHisQTH), "ち");
  QTest::keyClick(s.Edit(FieldHisQTH), Qt::Key_Return);
  QCOMPARE(s.dialogs.placeLists.size(), std::size_t(1));
  const TJccItem* place = s.dialogs.placeLists.back().front();
  QCOMPARE(s.Edit(FieldJCCG)->text().toStdString(), place->Number);
  QVERIFY(s.Edit(FieldJCCG)->hasFocus());
  QCOMPARE(s.h.sounds.played.back(), int(SoundNotWkdCfm));  // no frequency yet: not worked

  s.Type(FieldHisRst, "599");
  s.Type(FieldMyRst, "579");
  s.Focus(FieldFreq);
  QTest::keyClick(s.Edit(FieldFreq), Qt::Key_Down, Qt::ShiftModifier);  // the pick list
  QCOMPARE(s.Edit(FieldFreq)->text(), QStringLiteral("7.025"));
  QVERIFY(s.Edit(FieldEmType)->hasFocus());
  QTest::keyClicks(s.Edit(FieldEmType), QStringLiteral("cw"));
  s.Type(FieldDate, "20250102");
  s.Type(FieldStaTime, "0930");
  QTest::keyClick(s.Edit(FieldStaTime), Qt::Key_Return, Qt::ShiftModifier);

  // In the log with exactly the fields typed, the place worked, in the log list at once.
  QCOMPARE(s.Log().Count(), std::size_t(1));
  const TLogItem& r = *s.Log().Get(0);
  std::map<int, std::string> typed = {
      {FieldCall, "JA1ABC"},       {FieldHisQTH, place->PlaceName}, {FieldJCCG, place->Number},
      {FieldHisRst, "599"},        {FieldMyRst, "579"},             {FieldFreq, "7.025"},
      {FieldEmType, "CW"},         {FieldDate, "2025-01-02"},       {FieldStaTime, "09:30"},
      {FieldEndTime, settings.EndTime ? "21:30" : ""},            {FieldJstUtc, "J"}};
  for (int f = 0; f < kFieldCount; ++f)
    if (IsTextField(f)) QCOMPARE(r.*FieldCatalogue(f).member, typed[f]);
  QCOMPARE(r.RecNo, 1);
  QVERIFY(!r.IsNew);
  const TJccItem* marked = s.w->PlaceList()->FindByNumber(place->Number);
  QVERIFY(marked->WkdMask[0] & BandBit(*BandIndex("7.025")));
  QCOMPARE(list->Model().RecordAt(1), s.Log().Get(0));
  QCOMPARE(list->Grid().RowCount(), 3);
  QVERIFY(s.w->EntryCommitted());
  // A fresh sheet takes over from the contact just logged.
  QCOMPARE(form->Form().SheetCount(), std::size_t(1));
  QCOMPARE(s.Edit(FieldFreq)->text(), QStringLiteral("7.025"));
  QVERIFY(s.Edit(FieldCall)->text().isEmpty());
  QVERIFY(s.Edit(FieldCall)->hasFocus());

  // Saved and read back.
  QVERIFY(s.w->GetStation().SaveLog(false));
  NullProgress progress;
  TLog back(progress, s.h.prompter);
  back.Load(s.h.Path("JA1ZZZ.RVK"));
  QCOMPARE(back.Count(), std::size_t(1));
  QCOMPARE(back.Get(0)->Call, std::string("JA1ABC"));
  QCOMPARE(back.Get(0)->JCCG, place->Number);
  QCOMPARE(back.Get(0)->Freq, std::string("7.025"));
}

void DataInputDlgTest::SeveralSheetsAndAltDigits() {
  std::vector<std::unique_ptr<TLogItem>> records;
  records.push_back(Qso("JA1AAA", "Ichiro"));
  records.push_back(Qso("JA2BBB", "Jiro"));
  EntryShell s(std::move(records));
  QVERIFY(s.w && s.w->Running());
  EntryCommands& entry = s.w->Views().Entry();
  entry.OpenRecord(s.Log().Get(0));
  entry.OpenRecord(s.Log().Get(1));
  TDataInputDlg* form = s.Form();
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(s.Edit(FieldCall), QStringLiteral("JA3CCC"));
  QTabBar* tabs = form->TabSet1();
  QCOMPARE(tabs->count(), 3);
  QCOMPARE(tabs->tabText(0), QStringLiteral("(&1)JA1AAA"));
  QCOMPARE(tabs->tabText(2), QString::fromUtf8("(&3)新規追加"));
  QCOMPARE(tabs->currentIndex(), 2);

  // Alt+1 shows the first record; the typed call sign of the third stays with its sheet.
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_1, Qt::AltModifier);
  QCOMPARE(tabs->currentIndex(), 0);
  QCOMPARE(s.Edit(FieldHisName)->text(), QStringLiteral("Ichiro"));
  QVERIFY(form->windowTitle().startsWith(QString::fromUtf8("交信データ（修正）  No.     1 ")));
  // Alt+F, Alt+H and Alt+P reach the form's labels while it is active.
  QCOMPARE(s.w->Menu().Menu(QStringLiteral("File"))->title(), QString::fromUtf8("ﾌｧｲﾙ(F)"));
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_9, Qt::AltModifier);  // no ninth sheet
  QCOMPARE(tabs->currentIndex(), 0);
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_3, Qt::AltModifier);
  QCOMPARE(s.Edit(FieldCall)->text(), QStringLiteral("JA3CCC"));
  QCOMPARE(tabs->tabText(2), QStringLiteral("(&3)JA3CCC"));  // named as the call was left

  // Opening a record that is open selects its sheet; Esc closes a sheet and renumbers.
  entry.OpenRecord(s.Log().Get(1));
  QCOMPARE(tabs->currentIndex(), 1);
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_Escape);
  QCOMPARE(tabs->count(), 2);
  QCOMPARE(tabs->tabText(1), QStringLiteral("(&2)JA3CCC"));

  // Closing with several sheets asks; Cancel keeps the form, OK closes it.
  s.h.prompter.answers = {Answer::Cancel};
  form->SubWindow()->close();
  QVERIFY(s.Form());
  QCOMPARE(s.h.prompter.ShownUtf8().back(), std::string("編集中のデータがあります。終了しますか？"));
  s.h.prompter.answers = {Answer::Ok};
  form->SubWindow()->close();
  QTRY_VERIFY(!s.Form());
  QCOMPARE(s.w->Menu().Menu(QStringLiteral("File"))->title(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
}

void DataInputDlgTest::RefusedRegistrationsChangeNothing() {
  std::vector<std::unique_ptr<TLogItem>> records;
  records.push_back(Qso("JA1AAA", "Ichiro"));
  EntryShell s(std::move(records));
  QVERIFY(s.w && s.w->Running());
  s.w->Views().Entry().OpenRecord(nullptr);
  TDataInputDlg* form = s.Form();
  struct Case {
    const char* call;
    const char* prefix;
    const char* suffix;
    bool manager;
    const char* message;
  } cases[] = {
      {"", "", "", false, "相手のコールサインが入力されていません。"},
      {"JA1BBB", "JD1", "1", false, "移動エリアは一方のみ入力してください。"},
      {"JA1BBB", "", "", true, "ＱＳＬマネジャーのコールサインが入力されていません。"},
  };
  for (const Case& c : cases) {
    s.Edit(FieldCall)->setText(QString::fromLatin1(c.call));
    form->Form().SetText(FieldCall, c.call);
    form->Form().SetText(FieldCross, c.prefix);
    form->Form().SetText(FieldStroke, c.suffix);
    if (c.manager) form->Data().Route(2)->click();
    s.Type(FieldHisName, "X");
    const FieldValues before = form->Form().Fields();
    QTest::keyClick(s.Edit(FieldHisName), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(s.h.prompter.ShownUtf8().back(), std::string(c.message));
    QCOMPARE(s.Log().Count(), std::size_t(1));
    QCOMPARE(form->Form().SheetCount(), std::size_t(1));
    QVERIFY(form->Form().Fields().Text == before.Text);
    QCOMPARE(s.Edit(FieldHisName)->text(), QStringLiteral("X"));
    s.Edit(FieldHisName)->clear();
    form->Form().SetText(FieldHisName, "");
  }
}

void DataInputDlgTest::EditingALoggedRecordKeepsItsNumberAndCards() {
  std::vector<std::unique_ptr<TLogItem>> records;
  records.push_back(Qso("JA1AAA", "Ichiro"));
  records.push_back(Qso("JA2BBB", "Jiro"));
  records.back()->QslCards.Add(Sj("表"), TQSL_Card{"/cards/ja2bbb.jpg", Sj("初めての")});
  records.back()->QslCards.SelIndex = 0;
  records.back()->QslFlags = 0x2000 | QslSent;
  EntryShell s(std::move(records));
  QVERIFY(s.w && s.w->Running());
  TLogItem* logged = s.Log().Get(1);
  s.w->Views().LogView()->Grid().SetRow(2);
  QTest::mouseDClick(s.w->Views().LogView()->Grid().viewport(), Qt::LeftButton, {},
                     s.w->Views().LogView()->Grid().visualRect(
                         s.w->Views().LogView()->Grid().model()->index(1, 1)).center());
  TDataInputDlg* form = s.Form();
  QVERIFY(form);
  QCOMPARE(s.Edit(FieldCall)->text(), QStringLiteral("JA2BBB"));
  QCOMPARE(form->Cards().CardList()->count(), 1);
  QVERIFY(form->Data().Check(FieldQslSend)->isChecked());

  s.Edit(FieldHisName)->clear();
  s.Type(FieldHisName, "Jiro san");
  QTest::keyClick(s.Edit(FieldHisName), Qt::Key_F7);  // card received
  QTest::keyClick(s.Edit(FieldHisName), Qt::Key_Return, Qt::ShiftModifier);

  QCOMPARE(s.Log().Count(), std::size_t(2));
  QCOMPARE(s.Log().Get(1), logged);
  QCOMPARE(logged->RecNo, 2);
  QCOMPARE(logged->HisName, std::string("Jiro san"));
  QCOMPARE(logged->QslFlags, std::uint16_t(0x2000 | QslSent | QslReceived));
  QCOMPARE(logged->QslCards.Count(), std::size_t(1));
  QCOMPARE(logged->QslCards[0].Name, Sj("表"));
  QCOMPARE(logged->QslCards[0].Card->FileName, std::string("/cards/ja2bbb.jpg"));
  QVERIFY(s.Log().Modified());
  // The sheet closed; a new record is open in its place.
  QCOMPARE(form->TabSet1()->tabText(0), QString::fromUtf8("(&1)新規追加"));

  // A deleted record is not opened.
  s.Log().Get(0)->QslFlags |= QslDeleted;
  s.w->Views().Entry().OpenRecord(s.Log().Get(0));
  QCOMPARE(form->Form().SheetCount(), std::size_t(1));
}

void DataInputDlgTest::TemplateModeChangesTheDefaultsOnlyOnOk() {
  EntryShell s;
  QVERIFY(s.w && s.w->Running());
  TLogItem& defaults = s.w->Settings().DefaultRecord;
  defaults.MyRig = "IC-7300";
  const auto typeRemark = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
    OnNextModal([key, mods](QWidget* dialog) {
      auto* form = dialog->findChild<TDataInputDlg*>();
      QVERIFY(form && form->Mode() == FormMode::Template);
      QCOMPARE(dialog->windowTitle(), QString::fromUtf8("既定値の設定"));
      QVERIFY(!form->TabSet1()->isVisible());
      QVERIFY(!form->AddData()->isVisible());
      QCOMPARE(form->Pages()->tabText(0), QString::fromUtf8("データ"));
      QCOMPARE(form->Data().Edit(FieldMyRig)->text(), QStringLiteral("IC-7300"));
      form->Data().Edit(FieldRmks)->setFocus();
      QTest::keyClicks(form->Data().Edit(FieldRmks), QStringLiteral("QRP"));
      QTest::keyClick(form->Data().Edit(FieldRmks), key, mods);
    });
    s.w->Menu().Item(QStringLiteral("OptionDefualt"))->trigger();
  };
  typeRemark(Qt::Key_Escape, Qt::NoModifier);
  QCOMPARE(defaults.Rmks, std::string());
  typeRemark(Qt::Key_Return, Qt::ShiftModifier);  // an empty call sign is fine here
  QCOMPARE(defaults.Rmks, std::string("QRP"));
  QCOMPARE(defaults.MyRig, std::string("IC-7300"));
  QCOMPARE(s.Log().Count(), std::size_t(0));
  QVERIFY(!s.w->EntryCommitted());
}

void DataInputDlgTest::InputOrderAndPanesComeFromAndGoToTheSettings() {
  EntryShell s;
  QVERIFY(s.w && s.w->Running());
  const std::string ini = s.h.Path("JA1ZZZ.INI");
  {
    ProfileFile file(ini);
    file.WriteString("DataInput", Sj("入力順"), "5,0,99,0,x");  // hand-edited: repaired
    file.WriteString("DataInput", "Splitter1", "80");
    file.WriteString(Sj("入力順"), "0", "1");                    // an old section, erased
    file.UpdateFile();
  }
  s.w->Views().Entry().OpenRecord(nullptr);
  TDataInputDlg* form = s.Form();
  QVERIFY(s.Edit(FieldJCCG)->hasFocus());  // the first field of the order
  QTest::keyClick(s.Edit(FieldJCCG), Qt::Key_Tab);
  QVERIFY(s.Edit(FieldCall)->hasFocus());
  QTest::keyClick(s.Edit(FieldCall), Qt::Key_Backtab);
  QVERIFY(s.Edit(FieldJCCG)->hasFocus());
  QCOMPARE(form->Past().PaneSizes().grid, 80);

  form->SubWindow()->close();
  QTRY_VERIFY(!s.Form());
  const ProfileFile written(ini);
  std::string expected = "5,0";
  for (int f = 1; f < kFieldCount; ++f)
    if (f != 5) expected += "," + std::to_string(f);
  QCOMPARE(written.ReadString("DataInput", Sj("入力順"), ""), expected);
  QCOMPARE(written.ReadInteger("DataInput", "Splitter1", 0), 80);
  QCOMPARE(written.ReadInteger("DataInput", "Splitter2", 0), 181);
  QVERIFY(!written.SectionExists(Sj("入力順")));
  QVERIFY(written.ValueExists("DataInput", "Width"));
}

QTEST_MAIN(DataInputDlgTest)
#include "DataInputDlgTest.moc"
