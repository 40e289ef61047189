/*
 * Builds the options dialog as five tabs whose controls write each change straight into the shared
 * TSettings. BoolControl and TextControl bind a control to a settings member through a member
 * pointer and push a loader into loaders_. On each show, LoadControls runs every loader with
 * loading_ set, so the change signals that loading raises are not stored back. The sound page
 * edits one SoundFiles slot at a time, chosen by the list row. Hiding the dialog, or letting it
 * lose activation while the auto-save interval is 0, emits LeftWithAutoSaveOff.
 */
#include "settings/ui/OptionsDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/CenterOnScreen.h"
#include "widgets/DialogKeyFilter.h"
#include "widgets/FieldRules.h"
#include "entry/ui/CalcGrid.h"
#include "platform/QtText.h"
#include "settings/EventSounds.h"
#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"

namespace zurozi::ui {

namespace {

// This must equal the number of addTab calls in the constructor, since the help-context loop
// indexes the tabs by it.
constexpr int kPageCount = 5;

// The buddy lets the label's mnemonic move focus to the field.
QLabel* FieldLabel(QWidget* parent, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption, parent);
  label->setBuddy(field);
  return label;
}

// A text field of the settings with its control name and its label.
struct TextField {
  // This is the control's object name, which is also what ChooseFolder looks the field up by.
  const char* name;
  const char* caption;  // UTF-8
  std::string TSettings::*member;
};

// A chosen folder or file name with the blanks around it removed.
QString Trimmed(const QString& chosen) { return FromSj(text::TrimSpaces(ToSj(chosen))); }

}  // namespace

// The pages are built before anything touches myHomeGrid_, myHomeGridLabel_ or soundList_, because
// those members are only set inside the Make*Page methods.
TOptionsDlg::TOptionsDlg(TSettings& settings, SoundEvents& sounds, TCalcGridDlg& calculator,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      sounds_(sounds),
      calculator_(calculator) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setWindowTitle(QStringLiteral("環境設定"));
  auto* outer = new QHBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->addTab(MakeEntryPage(), QStringLiteral("ﾃﾞｰﾀ入力"));
  pages_->addTab(MakeModePage(), QStringLiteral("電波形式"));
  pages_->addTab(MakeBackupPage(), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ"));
  pages_->addTab(MakeSoundPage(), QStringLiteral("サウンド"));
  pages_->addTab(MakeOwnStationPage(), QStringLiteral("当方ﾃﾞｰﾀ"));
  // Each tab gets the help context kFirstPageHelp plus its index, in tab order. HelpContext reads
  // this property from the tab on show.
  for (int i = 0; i < kPageCount; ++i)
    pages_->widget(i)->setProperty("helpContext", kFirstPageHelp + i);
  outer->addWidget(pages_);

  auto* buttons = new QVBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  auto* help = new QPushButton(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName(QStringLiteral("HelpBtn"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] {
    // With no help callback set, the button does nothing.
    if (help_) help_(HelpContext());
  });
  // F1 clicks the Help button, so both routes ask for the context of the current page.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, help, &QPushButton::click);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  outer->addLayout(buttons);

  DialogKeyFilter::InstallLabelFocus(this);
  // A double-click on the grid field or on its label opens the locator calculator (see
  // eventFilter).
  myHomeGrid_->installEventFilter(this);
  myHomeGridLabel_->installEventFilter(this);
  pages_->setCurrentIndex(0);
  // Selecting row 0 raises currentRowChanged, so the sound field shows the first event's file.
  soundList_->setCurrentRow(0);
  // The dialog takes its layout's size hint and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int TOptionsDlg::HelpContext() const {
  return pages_->currentWidget()->property("helpContext").toInt();
}

// The box writes each toggle into the settings member, except while loading_ is set. The loader it
// pushes sets the box from that same member on each show.
QCheckBox* TOptionsDlg::BoolControl(QWidget* parent, const char* name, const QString& caption,
                                    bool TSettings::*member) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  connect(box, &QCheckBox::toggled, this, [this, member](bool on) {
    if (!loading_) settings_.*member = on;
  });
  loaders_.push_back([this, box, member] { box->setChecked(settings_.*member); });
  return box;
}

// This is the text counterpart of BoolControl. The text is converted to CP932 before it is stored,
// and converted back when it is loaded.
QLineEdit* TOptionsDlg::TextControl(QWidget* parent, const char* name,
                                    std::string TSettings::*member) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The field's text, not the signal's: a field that upper-cases what is typed changes its
  // text again while the first change is still being announced.
  connect(edit, &QLineEdit::textChanged, this, [this, edit, member] {
    if (!loading_) settings_.*member = ToSj(edit->text());
  });
  loaders_.push_back([this, edit, member] {
    edit->setText(FromSj(settings_.*member));
    edit->setCursorPosition(0);  // a long list is shown from its start
  });
  return edit;
}

// The entry page holds the input check boxes, the IME check boxes, the auto-save interval and the
// exception prefixes.
QWidget* TOptionsDlg::MakeEntryPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  auto* input = new QGroupBox(QStringLiteral("入力(&I)"), page);
  auto* inputColumn = new QVBoxLayout(input);
  inputColumn->addWidget(
      BoolControl(input, "EndTime", QStringLiteral("終了時間の自動入力"), &TSettings::EndTime));
  inputColumn->addWidget(
      BoolControl(input, "GakuShu", QStringLiteral("地名一覧の学習機能"), &TSettings::GakuShu));
  inputColumn->addWidget(
      BoolControl(input, "UseDefualt", QStringLiteral("既定値の使用"), &TSettings::UseDefualt));
  inputColumn->addWidget(
      BoolControl(input, "RealTime", QStringLiteral("現在の日付・時間"), &TSettings::RealTime));
  inputColumn->addWidget(
      BoolControl(input, "TownOnly", QStringLiteral("町村名だけで検索"), &TSettings::TownOnly));
  grid->addWidget(input, 0, 0, 2, 1);

  auto* ime = new QGroupBox(QStringLiteral("IME制御(&M)"), page);
  auto* imeGrid = new QGridLayout(ime);
  const struct {
    const char* name;
    const char* caption;
    bool TSettings::*member;
  } imeBoxes[] = {
      {"ImeHisName", "名前", &TSettings::ImeHisName},
      {"ImeCalledBy", "呼出/応答", &TSettings::ImeCalledBy},
      {"ImeHisQTH", "運用場所", &TSettings::ImeHisQTH},
      {"ImeHisHome", "常置場所", &TSettings::ImeHisHome},
      {"ImeHisRig", "相手無線機", &TSettings::ImeHisRig},
      {"ImeHisAnt", "相手ｱﾝﾃﾅ", &TSettings::ImeHisAnt},
      {"ImeMyRig", "当方無線機", &TSettings::ImeMyRig},
      {"ImeMyAnt", "当方ｱﾝﾃﾅ", &TSettings::ImeMyAnt},
      {"ImeMyQTH", "当方移動地", &TSettings::ImeMyQTH},
      {"ImeRmks", "備考", &TSettings::ImeRmks},
      {"ImeCardRmks", "ｶｰﾄﾞｺﾒﾝﾄ", &TSettings::ImeCardRmks},
      {"ImeMemo", "メモ", &TSettings::ImeMemo},
  };
  int n = 0;
  for (const auto& b : imeBoxes) {
    // The boxes fill two columns row by row. For example, n=5 goes to row 2, column 1, so the
    // twelve boxes take rows 0 to 5.
    imeGrid->addWidget(BoolControl(ime, b.name, QString::fromUtf8(b.caption), b.member), n / 2,
                       n % 2);
    ++n;
  }
  grid->addWidget(ime, 0, 1, 2, 2);

  autoSave_ = new QSpinBox(page);
  autoSave_->setObjectName(QStringLiteral("AutoSaveInt"));
  // The interval is in seconds. A value of 0 is the case that the hide and deactivate handlers
  // report with LeftWithAutoSaveOff.
  autoSave_->setRange(0, 3600);
  connect(autoSave_, &QSpinBox::valueChanged, this, [this](int seconds) {
    if (!loading_) settings_.AutoSaveInt = seconds;
  });
  // The spin box is loaded by hand here, since it is neither a check box nor a text field.
  loaders_.push_back([this] { autoSave_->setValue(settings_.AutoSaveInt); });
  grid->addWidget(FieldLabel(page, QStringLiteral("自動保存(秒)"), autoSave_), 2, 0);
  grid->addWidget(autoSave_, 2, 1);

  QLineEdit* except = TextControl(page, "ExceptPreFix", &TSettings::ExceptPreFix);
  MakeUpperCaseField(except);
  grid->addWidget(FieldLabel(page, QStringLiteral("例外ﾌﾟﾘﾌｨｯｸｽ(&E)"), except), 3, 0);
  grid->addWidget(except, 3, 1, 1, 2);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* TOptionsDlg::MakeModePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // Each mode's text field is upper-cased as it is typed and stored in its own settings member.
  const TextField modes[] = {
      {"EditCW", "CW", &TSettings::EditCW},       {"EditAM", "AM", &TSettings::EditAM},
      {"EditSSB", "SSB", &TSettings::EditSSB},    {"EditFM", "FM", &TSettings::EditFM},
      {"EditRTTY", "RTTY", &TSettings::EditRTTY}, {"EditSSTV", "SSTV", &TSettings::EditSSTV},
  };
  int row = 0;
  for (const auto& m : modes) {
    QLineEdit* edit = TextControl(page, m.name, m.member);
    MakeUpperCaseField(edit);
    grid->addWidget(FieldLabel(page, QString::fromUtf8(m.caption), edit), row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  grid->setColumnMinimumWidth(1, 300);
  grid->setRowStretch(row, 1);
  return page;
}

QWidget* TOptionsDlg::MakeBackupPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const TextField folders[] = {
      {"Backup1", "ﾊﾞｯｸｱｯﾌﾟ先１", &TSettings::Backup1},
      {"Backup2", "ﾊﾞｯｸｱｯﾌﾟ先２", &TSettings::Backup2},
      {"Backup3", "ﾊﾞｯｸｱｯﾌﾟ先３", &TSettings::Backup3},
  };
  // The number starts at 1 so that it matches the digits in the object names "Backup1" to
  // "Backup3" that ChooseFolder looks up.
  int number = 1;
  for (const auto& f : folders) {
    QLineEdit* edit = TextControl(page, f.name, f.member);
    auto* browse = new QPushButton(QStringLiteral("参照.."), page);
    browse->setObjectName(QStringLiteral("BrowseBackup%1").arg(number));
    // The number is captured by value, so each button opens the chooser for its own field.
    connect(browse, &QPushButton::clicked, this, [this, number] {
      ChooseFolder(QStringLiteral("Backup%1").arg(number), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ先"), backupFolder_);
    });
    // Each folder takes two rows, one for its label and one for the field and button. Folders 1, 2
    // and 3 start at rows 0, 2 and 4, which leaves rows 6 and 7 for the card-image folder.
    const int row = (number - 1) * 2;
    grid->addWidget(FieldLabel(page, QString::fromUtf8(f.caption), edit), row, 0, 1, 2);
    grid->addWidget(edit, row + 1, 0);
    grid->addWidget(browse, row + 1, 1);
    ++number;
  }
  // Where the entry form looks for a card image whose stored path does not exist (a log
  // brought from another machine keeps its old paths).
  QLineEdit* cards = TextControl(page, "CardImageFolder", &TSettings::CardImageFolder);
  auto* browse = new QPushButton(QStringLiteral("参照.."), page);
  browse->setObjectName(QStringLiteral("BrowseCardImageFolder"));
  connect(browse, &QPushButton::clicked, this, [this] {
    ChooseFolder(QStringLiteral("CardImageFolder"), QStringLiteral("ｶｰﾄﾞ画像のﾌｫﾙﾀﾞｰ"), cardFolder_);
  });
  grid->addWidget(FieldLabel(page, QStringLiteral("ｶｰﾄﾞ画像のﾌｫﾙﾀﾞｰ"), cards), 6, 0, 1, 2);
  grid->addWidget(cards, 7, 0);
  grid->addWidget(browse, 7, 1);
  grid->setColumnMinimumWidth(0, 300);
  grid->setRowStretch(8, 1);
  return page;
}

QWidget* TOptionsDlg::MakeSoundPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  soundList_ = new QListWidget(page);
  soundList_->setObjectName(QStringLiteral("SoundList"));
  // Row i shows the caption of event i, so a row index is both the SoundFiles index and the
  // EventSound value.
  for (int i = 0; i < kEventSoundCount; ++i) soundList_->addItem(FromSj(EventSoundCaption(i)));
  connect(soundList_, &QListWidget::currentRowChanged, this, &TOptionsDlg::ShowSelectedSound);
  grid->addWidget(FieldLabel(page, QStringLiteral("イベント一覧(&L)"), soundList_), 0, 0, 1, 3);
  grid->addWidget(soundList_, 1, 0, 1, 3);

  soundEdit_ = new QLineEdit(page);
  soundEdit_->setObjectName(QStringLiteral("SoundEdit"));
  // Every change goes straight into the selected event's slot.
  connect(soundEdit_, &QLineEdit::textChanged, this, [this] {
    const int index = soundList_->currentRow();
    // A current row of -1 means nothing is selected, and the edit is then not stored anywhere.
    if (!loading_ && index >= 0 && index < kEventSoundCount)
      settings_.SoundFiles[static_cast<std::size_t>(index)] = ToSj(soundEdit_->text());
  });
  auto* browse = new QPushButton(QStringLiteral("参照.."), page);
  browse->setObjectName(QStringLiteral("BrowseSound"));
  connect(browse, &QPushButton::clicked, this, &TOptionsDlg::ChooseSoundFile);
  auto* test = new QToolButton(page);
  test->setObjectName(QStringLiteral("TestSound"));
  test->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
  test->setToolTip(QStringLiteral("テスト再生"));
  test->setStatusTip(QStringLiteral("テスト再生"));
  connect(test, &QToolButton::clicked, this, [this] {
    // The test plays the sound through SoundEvents, which uses the live settings that the field
    // has already written to.
    if (soundList_->currentRow() >= 0) sounds_.play(static_cast<EventSound>(soundList_->currentRow()));
  });
  grid->addWidget(FieldLabel(page, QStringLiteral("WAVﾌｧｲﾙ"), soundEdit_), 2, 0, 1, 3);
  grid->addWidget(soundEdit_, 3, 0);
  grid->addWidget(browse, 3, 1);
  grid->addWidget(test, 3, 2);
  grid->setColumnMinimumWidth(0, 260);
  return page;
}

QWidget* TOptionsDlg::MakeOwnStationPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  QLineEdit* name = TextControl(page, "MyName", &TSettings::MyName);
  LimitCp932Bytes(name, 12);
  QLineEdit* address = TextControl(page, "MyAddress", &TSettings::MyAddress);
  QLineEdit* jccg = TextControl(page, "MyHomeJCCG", &TSettings::MyHomeJCCG);
  MakeUpperCaseField(jccg);
  LimitCp932Bytes(jccg, 6);
  // The field is kept in a member because eventFilter and OpenCalculator reach it after the page
  // is built.
  myHomeGrid_ = TextControl(page, "MyHomeGrid", &TSettings::MyHomeGrid);
  MakeUpperCaseField(myHomeGrid_);
  LimitCp932Bytes(myHomeGrid_, 6);
  myHomeGrid_->setToolTip(QStringLiteral("ダブルクリックで緯度・経度から計算します"));

  grid->addWidget(FieldLabel(page, QStringLiteral("名前"), name), 0, 0);
  grid->addWidget(name, 0, 1);
  grid->addWidget(FieldLabel(page, QStringLiteral("住所"), address), 1, 0);
  grid->addWidget(address, 1, 1, 1, 2);
  grid->addWidget(FieldLabel(page, QStringLiteral("JCC･JCG"), jccg), 2, 0);
  grid->addWidget(jccg, 2, 1);
  // The label is kept as well, so that a double-click on the caption also opens the calculator.
  myHomeGridLabel_ = FieldLabel(page, QStringLiteral("ｸﾞﾘｯﾄﾞ"), myHomeGrid_);
  grid->addWidget(myHomeGridLabel_, 3, 0);
  grid->addWidget(myHomeGrid_, 3, 1);
  grid->setColumnMinimumWidth(2, 160);
  grid->setRowStretch(4, 1);
  return page;
}

void TOptionsDlg::LoadControls() {
  // Setting a control raises its change signal, and the flag keeps that value from being written
  // back as if the operator had edited it.
  loading_ = true;
  for (const auto& load : loaders_) load();
  loading_ = false;
  // The sound field has no loader, because its value depends on the selected row. It is filled
  // after the loaders run.
  ShowSelectedSound();
}

void TOptionsDlg::ShowSelectedSound() {
  const int index = soundList_->currentRow();
  // The flag is saved and restored rather than cleared, because this also runs from
  // currentRowChanged while LoadControls may already hold it. A plain clear would let later loads
  // write back.
  const bool wasLoading = loading_;
  loading_ = true;
  // Showing another row's file must not be taken as an edit of the newly selected row's slot.
  soundEdit_->setText(index >= 0 && index < kEventSoundCount
                          ? FromSj(settings_.SoundFiles[static_cast<std::size_t>(index)])
                          : QString());
  loading_ = wasLoading;
}

void TOptionsDlg::SetStationFolder(const QString& folder) {
  // Each chooser keeps its own DialogFolder, so choosing a backup folder does not move where the
  // sound chooser opens.
  backupFolder_.SetStationFolder(folder);
  cardFolder_.SetStationFolder(folder);
  soundFolder_.SetStationFolder(folder);
}

// Each chooser opens at the folder or file its field names, or else where it chose last
// (the station's folder at first), never where another file dialog was last.
void TOptionsDlg::ChooseFolder(const QString& fieldName, const QString& caption,
                               DialogFolder& folder) {
  // fieldName must be the object name of a line edit under this dialog, as set through
  // TextControl.
  auto* field = findChild<QLineEdit*>(fieldName);
  const QString named = field->text().trimmed();
  // The chooser opens at the field's own folder only when that folder exists. Otherwise it opens
  // where this chooser last chose.
  const QString start = !named.isEmpty() && QFileInfo(named).isDir() ? named : folder.Start();
  const QString chosen = QFileDialog::getExistingDirectory(this, caption, start);
  // A cancelled dialog returns an empty string, and the field and the remembered folder are then
  // left unchanged.
  if (chosen.isEmpty()) return;
  folder.UseFolder(chosen);
  // Setting the text raises textChanged, which stores the folder in the settings.
  field->setText(Trimmed(chosen));
}

void TOptionsDlg::ChooseSoundFile() {
  const QString named = soundEdit_->text().trimmed();
  // Only the file's folder has to exist, not the file itself, so a path to a missing file still
  // opens in its folder.
  const QString start = !named.isEmpty() && QFileInfo(named).absoluteDir().exists()
                            ? named
                            : soundFolder_.Start();
  const QString chosen = QFileDialog::getOpenFileName(
      this, QStringLiteral("サウンド"), start,
      QStringLiteral("ｻｳﾝﾄﾞ (*.wav *.WAV);;すべてのﾌｧｲﾙ (*)"));
  if (chosen.isEmpty()) return;
  // This records the chosen file so the next browse starts beside it.
  soundFolder_.UseFile(chosen);
  soundEdit_->setText(Trimmed(chosen));
}

void TOptionsDlg::OpenCalculator() {
  // The calculator runs modally. Setting the text on acceptance reaches MyHomeGrid through the
  // field's textChanged handler.
  if (calculator_.exec() == QDialog::Accepted)
    myHomeGrid_->setText(FromSj(calculator_.CalcLocator()));
}

void TOptionsDlg::showEvent(QShowEvent* event) {
  // The controls are reloaded on every show, so they reflect the settings as they are now,
  // including any the caller has put back.
  LoadControls();
  CenterOnScreen(this);
  QDialog::showEvent(event);
}

void TOptionsDlg::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // The auto-save signal is emitted before Hidden.
  if (settings_.AutoSaveInt == 0) emit LeftWithAutoSaveOff();
  emit Hidden();
}

void TOptionsDlg::changeEvent(QEvent* event) {
  // This fires when the dialog loses activation while it is still open, for example when the
  // operator clicks another window, and only when the interval is 0.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
      settings_.AutoSaveInt == 0)
    emit LeftWithAutoSaveOff();
  QDialog::changeEvent(event);
}

bool TOptionsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == myHomeGrid_ || watched == myHomeGridLabel_)) {
    OpenCalculator();
    // Returning true consumes the double-click, so the line edit does not also act on it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zurozi::ui
