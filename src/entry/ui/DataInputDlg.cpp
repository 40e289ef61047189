// The entry form's frame: its pages, the tab strip of the open records, the buttons and the
// pop-up menu, its keys in the settings file, the change notices and the modal use. The
// commands the controls run are in DataInputActions.cpp.
#include "entry/ui/DataInputDlg.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ZError.h"
#include "entry/EntryForm.h"
#include "entry/InputOrder.h"
#include "entry/ui/CardImageArea.h"
#include "entry/ui/CardScanner.h"
#include "entry/ui/QtCardSources.h"
#include "entry/ui/DataPage.h"
#include "entry/ui/EntryKeys.h"
#include "entry/ui/MemoPage.h"
#include "entry/ui/PastQsoPage.h"
#include "platform/QtText.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "settings/WindowPlacement.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

constexpr int kHelpContext = 10010;
constexpr int kMinWidth = 632, kMinHeight = 404;
constexpr char kPaneSection[] = "DataInput";

// The six pane sizes and their defaults, all under "DataInput".
struct PaneKey {
  const char* key;
  int defaultSize;
};
constexpr PaneKey kPastGrid{"Splitter1", 57}, kCardList{"Splitter2", 181},
    kCardImage{"Splitter3", 223}, kPastMemo{"Splitter4", 65}, kPastCardList{"Splitter5", 179},
    kPastImage{"Splitter6", 109};

int ReadPane(const ProfileFile& ini, const PaneKey& k) {
  const int size = ini.ReadInteger(kPaneSection, k.key, k.defaultSize);
  return size > 0 ? size : k.defaultSize;
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The status-bar part of a hint ("tool tip|status text").
QString StatusPart(const char* hintUtf8) { return U(hintUtf8).section(QLatin1Char('|'), 1); }

}  // namespace

TDataInputDlg::TDataInputDlg(const EntryServices& services, FormMode mode, QString sectionName,
                             QString iniPath, QWidget* parent)
    : TMyForm(std::move(sectionName), std::move(iniPath), parent), services_(services),
      mode_(mode),
      form_(std::make_unique<EntryForm>(services.context, services.dialogs, services.notices,
                                        mode)) {
  setObjectName(QStringLiteral("TDataInputDlg"));
  setProperty("helpContext", kHelpContext);
  setMinimumSize(kMinWidth, kMinHeight);

  pages_ = new QTabWidget(this);
  scanner_ = std::make_unique<CardScanner>(this, services.context.prompter,
                                           services.context.settings, IniPath());
  cardSources_ = std::make_unique<QtCardSources>(this, [this] { return scanner_->Acquire(); });
  const TSettings& settings = services.context.settings;
  const CardAreaServices cardServices{
      services.context.prompter, [&settings] { return text::Cp932ToUtf8(settings.CardImageFolder); },
      cardSources_.get(), [this] { scanner_->ChooseDevice(); }};
  data_ = new DataPage;
  past_ = new PastQsoPage(services.context.log, services.columns, services.context.status,
                          cardServices);
  memo_ = new MemoPage;
  cards_ = new CardImageArea(CardImageArea::Use::Edit, cardServices);
  pages_->addTab(data_, U("データ [Ctrl]+1"));
  pages_->addTab(past_, U("過去の交信記録 [Ctrl]+2"));
  pages_->addTab(memo_, U("メモ [Ctrl]+3"));
  pages_->addTab(cards_, U("画像メモ [Ctrl]+4"));
  pages_->setFocusPolicy(Qt::NoFocus);
  pages_->tabBar()->setFocusPolicy(Qt::NoFocus);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabSet1"));
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  tabs_->setFocusPolicy(Qt::NoFocus);
  BuildButtons();
  BuildPopup();

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(4);
  bottom->addWidget(tabs_, 1);
  for (QPushButton* b : {addData_, ok_, clear_}) bottom->addWidget(b);
  bottom->addWidget(findChild<QPushButton*>(QStringLiteral("HelpButton")));
  if (mode_ != FormMode::Entry) bottom->insertStretch(0, 1);  // no tab strip: buttons right
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);
  layout->addWidget(pages_, 1);
  layout->addLayout(bottom);

  // The fields of the data page leave their right-button menu to the form's.
  for (QWidget* w : data_->findChildren<QWidget*>()) w->setContextMenuPolicy(Qt::NoContextMenu);

  connect(data_, &DataPage::TextEdited, this, [this](int field, const std::string& text) {
    form_->SetText(field, text);
    Refresh();
  });
  connect(data_, &DataPage::CheckClicked, this, [this](int field, bool on) {
    form_->SetChecked(field, on);
    Refresh();
  });
  connect(data_, &DataPage::RouteClicked, this, [this](int route) {
    form_->SetRoute(route);
    Refresh();
  });
  connect(data_, &DataPage::SpinClicked, this,
          [this](int field, bool later) { StepField(field, later, true); });
  connect(memo_, &MemoPage::MemoEdited, this,
          [this](const std::string& memo) { form_->SetMemo(memo); });
  connect(past_, &PastQsoPage::ColumnOrderChanged, this, &TDataInputDlg::ColumnOrderChanged);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (!refreshing_) SelectSheet(index);
  });
  connect(pages_, &QTabWidget::currentChanged, this, &TDataInputDlg::OnPageChanged);

  if (mode_ != FormMode::Entry) ShowModalLayout();
  keys_ = new EntryKeys(*this);
  past_->SetPaneSizes({kPastGrid.defaultSize, kPastMemo.defaultSize, kPastCardList.defaultSize,
                       kPastImage.defaultSize});
  cards_->SetPaneSizes(kCardList.defaultSize, kCardImage.defaultSize);
  ApplyIme();
}

TDataInputDlg::~TDataInputDlg() {
  // The controls go after the form's logic: nothing they do as they go (the focus leaving a
  // field, a page or tab removed) may reach it any more.
  delete keys_;
  for (QObject* sender : std::initializer_list<QObject*>{pages_, tabs_, data_, memo_, past_})
    disconnect(sender, nullptr, this, nullptr);
}

QSize TDataInputDlg::sizeHint() const { return {kMinWidth, kMinHeight}; }

void TDataInputDlg::BuildButtons() {
  const auto button = [this](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(U(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);  // no button takes part in the Tab order
    if (*hint) b->setStatusTip(StatusPart(hint));
    return b;
  };
  addData_ = button("AddData", "新規追加", "|新しいﾃﾞｰﾀ入力ｼｰﾄを開く ( ｼｮｰﾄｶｯﾄ: [Ctrl]+N)");
  ok_ = button("Ok_Button", "OK",
               "|ﾃﾞｰﾀを登録する ( ｼｮｰﾄｶｯﾄ: [Shift]+[Enter] または [Ctrl]+[Enter])");
  clear_ = button("DataClear", "ｷｬﾝｾﾙ", "|ﾃﾞｰﾀの編集した内容を取り消す ( ｼｮｰﾄｶｯﾄ: [Esc])");
  QPushButton* help = button("HelpButton", "ﾍﾙﾌﾟ", "");
  connect(addData_, &QPushButton::clicked, this, &TDataInputDlg::NewSheet);
  connect(ok_, &QPushButton::clicked, this, &TDataInputDlg::Register);
  connect(clear_, &QPushButton::clicked, this, &TDataInputDlg::CancelSheet);
  connect(help, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
}

void TDataInputDlg::BuildPopup() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  const auto item = [this](const char* name, const char* caption, const char* keys,
                           std::function<void()> run) {
    QAction* a = popup_->addAction(U(caption));
    a->setObjectName(QString::fromLatin1(name));
    // The keys are the form's own (EntryKeys); the menu only names them.
    if (*keys) a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  item("Popup_STime", "現在時刻→開始時間", "F4", [this] { NowToStart(); });
  item("Popup_ETime", "現在時刻→終了時間", "Shift+F4", [this] { NowToEnd(); });
  item("Popup_Recive", "ｶｰﾄﾞ受領ﾏｰｸ ON/OFF", "F7", [this] { ToggleCheck(FieldQslRecive); });
  item("Popup_Send", "ｶｰﾄﾞ発送ﾏｰｸ ON/OFF", "Shift+F7", [this] { ToggleCheck(FieldQslSend); });
  popup_->addSeparator();
  item("PopUpTabOrder", "データ入力の順序", "", [this] { EditInputOrder(); });
  connect(popup_, &QMenu::aboutToShow, this, [this] {
    for (QAction* a : popup_->actions())
      a->setEnabled(pages_->currentIndex() == DataPageIndex);
  });
}

// Modes 1 and 2 show the data page alone, titled "データ", without the past-QSO strip, the
// open-record tabs and the "新規追加" button.
void TDataInputDlg::ShowModalLayout() {
  pages_->setTabText(DataPageIndex, U("データ"));
  for (int page : {CardPageIndex, MemoPageIndex, PastPageIndex}) pages_->setTabVisible(page, false);
  data_->Strip()->hide();
  tabs_->hide();
  addData_->hide();
}

void TDataInputDlg::contextMenuEvent(QContextMenuEvent* event) {
  if (pages_->currentIndex() != DataPageIndex) return;
  popup_->exec(event->globalPos());
}

// The input order, and the pane sizes, which every use of the form shares under "DataInput".
void TDataInputDlg::ReadOwnKeys(const ProfileFile& ini, const std::string& section) {
  storedState_ = ReadWindowState(ini, section, WindowState::Normal);
  const InputOrder order = InputOrder::Read(ini);
  form_->SetOrder(std::vector<int>(order.Fields().begin(), order.Fields().end()));
  past_->SetPaneSizes({ReadPane(ini, kPastGrid), ReadPane(ini, kPastMemo),
                       ReadPane(ini, kPastCardList), ReadPane(ini, kPastImage)});
  cards_->SetPaneSizes(ReadPane(ini, kCardList), ReadPane(ini, kCardImage));
}

void TDataInputDlg::WriteOwnKeys(ProfileFile& ini, const std::string& section) const {
  if (mode_ == FormMode::Entry)
    form_->Order().Write(ini, section);
  else
    ini.EraseSection(SJ("入力順"));
  const PastQsoPage::Sizes past = past_->PaneSizes();
  for (auto [key, size] : {std::pair{kPastGrid, past.grid}, std::pair{kPastMemo, past.memo},
                           std::pair{kPastCardList, past.cardList},
                           std::pair{kPastImage, past.image},
                           std::pair{kCardList, cards_->ListWidth()},
                           std::pair{kCardImage, cards_->ImageHeight()}})
    if (size > 0) ini.WriteInteger(kPaneSection, key.key, size);
}

// The change notices of the main window: 1025 lays out and repaints the past-QSO grid, 1026
// follows the records that were added, removed or moved, 1027 takes the settings again.
bool TDataInputDlg::event(QEvent* event) {
  switch (static_cast<int>(event->type())) {
    case 1024: return true;
    case 1025: past_->Repaint(); return true;
    case 1026:
      form_->RecordsRebuilt();
      past_->Forget();
      Refresh();
      past_->Repaint();  // the same rows may show other records now
      return true;
    case 1027: ApplyIme(); return true;
    default: return TMyForm::event(event);
  }
}

bool TDataInputDlg::EditModal(const EntryServices& services, FormMode mode, const QString& caption,
                              TLogItem& record, const QString& iniPath, QWidget* parent) {
  QDialog dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint);
  dialog.setObjectName(QStringLiteral("DataInput2"));
  dialog.setWindowTitle(caption);
  auto* form = new TDataInputDlg(services, mode, QStringLiteral("DataInput2"), iniPath, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form);
  WindowBounds bounds{0, 0, kMinWidth, kMinHeight};
  const std::string section = ToSj(form->SectionName());
  try {
    const ProfileFile ini(ToPath(iniPath));
    ReadPosition(ini, section, bounds);
    form->ReadOwnKeys(ini, section);
  } catch (const ZError&) {
    // An unreadable settings file leaves the window at its first size and order.
  }
  dialog.resize(bounds.Width, bounds.Height);
  if (bounds.Top != 0 || bounds.Left != 0) dialog.move(bounds.Left, bounds.Top);
  form->OpenRecord(&record);
  connect(form, &TDataInputDlg::Finished, &dialog,
          [&dialog](bool ok) { ok ? dialog.accept() : dialog.reject(); });
  const bool ok = dialog.exec() == QDialog::Accepted;
  try {
    ProfileFile ini(ToPath(iniPath));
    WritePosition(ini, section, {dialog.y(), dialog.x(), dialog.width(), dialog.height()});
    form->WriteOwnKeys(ini, section);
    ini.UpdateFile();
  } catch (const ZError&) {
    // Where a dialog stood is not worth a question; it opens at its first place next time.
  }
  return ok;
}

}  // namespace zurozi::ui
