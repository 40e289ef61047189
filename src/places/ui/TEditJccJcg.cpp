/*
 * Builds the entry editor's fields, prefix list and buttons, then Edit loads CP932 fields into
 * them, runs the dialog modally and writes the texts back only when it is accepted. Which widgets
 * are enabled follows the number's category: ApplyEnabling runs on show and whenever the number
 * field loses focus. hideEvent normalises the number before Edit reads it back, and accept refuses
 * an empty number. The prefix buttons change only the list widget, whose rows Prefixes reads back
 * in their shown order.
 */
#include "places/ui/TEditJccJcg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Interaction.h"
#include "places/PlaceCategory.h"
#include "places/PrefixText.h"
#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"
#include "widgets/CenterOnScreen.h"
#include "widgets/DialogButton.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

namespace {

// Creates a named line edit whose input method starts open or closed as ime says.
QLineEdit* Field(QWidget* parent, const char* name, bool ime) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  SetImeOpen(field, ime);
  return field;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);  // a click on the label focuses its field
  return label;
}

}  // namespace

TEditJccJcg::TEditJccJcg(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompter_(prompter) {
  setObjectName(QStringLiteral("EditJccJcg"));
  setWindowTitle(QStringLiteral("地名ﾘｽﾄのﾒﾝﾃﾅﾝｽ"));

  // The number field takes input with the input method closed; reading and place name with it
  // open.
  Edit_JccDxc = Field(this, "Edit_JccDxc", false);
  Edit_Hed = Field(this, "Edit_Hed", true);
  Edit_QTH = Field(this, "Edit_QTH", true);
  ListBox_Prifixs = new QListWidget(this);
  ListBox_Prifixs->setObjectName(QStringLiteral("ListBox_Prifixs"));
  ListBox_Prifixs->setSelectionMode(QAbstractItemView::SingleSelection);
  // The prefix list is at least six text lines tall.
  ListBox_Prifixs->setMinimumHeight(ListBox_Prifixs->fontMetrics().height() * 6);
  Label_JccDxc = Label(this, "Label_JccDxc", QStringLiteral("JCC･JCG･DXCC"), Edit_JccDxc);
  Label_Hed = Label(this, "Label_Hed", QStringLiteral("読み"), Edit_Hed);
  Label_QTH = Label(this, "Label_QTH", QStringLiteral("地名"), Edit_QTH);
  Label_Prifixs = Label(this, "Label_Prifixs", QStringLiteral("Prifixs"), ListBox_Prifixs);
  // Room for a long place name.
  Edit_QTH->setMinimumWidth(Edit_QTH->fontMetrics().horizontalAdvance(QString(32, u'0')));

  PrefixEditBtn = MakeDialogButton(this, "PrefixEditBtn", QStringLiteral("編集(&E)"));
  PrefixAddBtn = MakeDialogButton(this, "PrefixAddBtn", QStringLiteral("追加(&A)"));
  PrefixDeleteBtn = MakeDialogButton(this, "PrefixDeleteBtn", QStringLiteral("削除(&D)"));
  PrefixUpBtn = MakeDialogButton(this, "PrefixUpBtn", QStringLiteral("↑(&U)"));
  PrefixDownBtn = MakeDialogButton(this, "PrefixDownBtn", QStringLiteral("↓(&N)"));
  OKBtn = MakeDialogButton(this, "OKBtn", QStringLiteral("OK"));
  // OK is the default button, so Enter in a field presses it.
  OKBtn->setDefault(true);
  CancelBtn = MakeDialogButton(this, "CancelBtn", QStringLiteral("ｷｬﾝｾﾙ"));
  HelpBtn = MakeDialogButton(this, "HelpBtn", QStringLiteral("ﾍﾙﾌﾟ(&H)"));

  auto* fields = new QGridLayout;
  fields->addWidget(Label_JccDxc, 0, 0);
  fields->addWidget(Edit_JccDxc, 0, 1);
  fields->addWidget(Label_Hed, 1, 0);
  fields->addWidget(Edit_Hed, 1, 1);
  fields->addWidget(Label_QTH, 2, 0);
  fields->addWidget(Edit_QTH, 2, 1);
  fields->addWidget(Label_Prifixs, 3, 0, Qt::AlignTop);
  auto* prefixButtons = new QVBoxLayout;
  for (QPushButton* b : {PrefixEditBtn, PrefixAddBtn, PrefixDeleteBtn, PrefixUpBtn, PrefixDownBtn})
    prefixButtons->addWidget(b);
  // The stretch below the prefix buttons keeps them packed at the top, beside the list.
  prefixButtons->addStretch(1);
  auto* prefixes = new QHBoxLayout;
  prefixes->addWidget(ListBox_Prifixs, 1);
  prefixes->addLayout(prefixButtons);
  fields->addLayout(prefixes, 3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(fields);
  outer->addLayout(buttons);

  connect(PrefixEditBtn, &QPushButton::clicked, this, &TEditJccJcg::PrefixEdit);
  connect(PrefixAddBtn, &QPushButton::clicked, this, &TEditJccJcg::PrefixAdd);
  connect(PrefixDeleteBtn, &QPushButton::clicked, this, &TEditJccJcg::PrefixDelete);
  connect(PrefixUpBtn, &QPushButton::clicked, this, &TEditJccJcg::PrefixUp);
  connect(PrefixDownBtn, &QPushButton::clicked, this, &TEditJccJcg::PrefixDown);
  connect(OKBtn, &QPushButton::clicked, this, &TEditJccJcg::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The help request carries this editor's context number to whoever handles the signal.
  connect(HelpBtn, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
  // The number field's focus loss is watched in eventFilter to re-apply the enabling.
  Edit_JccDxc->installEventFilter(this);
  new DialogKeyFilter(this, OKBtn, CancelBtn);
}

bool TEditJccJcg::Edit(PlaceEntryFields& fields) {
  Edit_JccDxc->setText(FromSj(fields.Number));
  Edit_Hed->setText(FromSj(fields.Reading));
  Edit_QTH->setText(FromSj(fields.PlaceName));
  // The editor is reused, so the previous entry's prefixes are cleared before the new ones are
  // loaded.
  ListBox_Prifixs->clear();
  for (const std::string& prefix : fields.Prefixes) ListBox_Prifixs->addItem(FromSj(prefix));
  // exec returns only after the dialog has hidden, and hideEvent has already trimmed the number in
  // its field, so it is read back normalised.
  if (exec() != QDialog::Accepted) return false;
  fields.Number = ToSj(Edit_JccDxc->text());
  fields.Reading = ToSj(Edit_Hed->text());
  fields.PlaceName = ToSj(Edit_QTH->text());
  // Prefixes are read top to bottom, so the order set with the up and down buttons is kept.
  fields.Prefixes = Prefixes();
  return true;
}

// Trims blanks only; the case is left as typed.
std::string TEditJccJcg::Number() const { return text::TrimSpaces(ToSj(Edit_JccDxc->text())); }

std::vector<std::string> TEditJccJcg::Prefixes() const {
  std::vector<std::string> prefixes;
  for (int i = 0; i < ListBox_Prifixs->count(); ++i)
    prefixes.push_back(ToSj(ListBox_Prifixs->item(i)->text()));
  return prefixes;
}

void TEditJccJcg::ApplyEnabling() {
  const std::string number = Number();
  // An empty number counts as not DX: the reading is enabled and the prefix controls disabled.
  const bool dx = !number.empty() && PlaceCategory(number) == CategoryDx;
  for (QWidget* w : std::initializer_list<QWidget*>{ListBox_Prifixs, Label_Prifixs, PrefixEditBtn,
                                                    PrefixAddBtn, PrefixDeleteBtn, PrefixUpBtn,
                                                    PrefixDownBtn})
    w->setEnabled(dx);
  Edit_Hed->setEnabled(!dx);
  Label_Hed->setEnabled(!dx);
}

bool TEditJccJcg::eventFilter(QObject* watched, QEvent* event) {
  // Only while the dialog is shown, so the focus leaving as it hides doesn't re-run the enabling.
  if (watched == Edit_JccDxc && event->type() == QEvent::FocusOut && isVisible()) {
    // The focus has already gone on; when the control it went to is disabled now, the
    // place name takes it.
    ApplyEnabling();
    QWidget* focused = focusWidget();
    // For example, tabbing from the number to the prefix list that has just been disabled sends
    // the focus to the place name instead.
    if (!focused || !focused->isEnabled()) Edit_QTH->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void TEditJccJcg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
  ApplyEnabling();
  // The first prefix is selected so Edit, Delete and the arrows act without a click; an empty list
  // gets no selection.
  SelectPrefix(ListBox_Prifixs->count() > 0 ? 0 : -1);
  // The number field gets the focus after enabling is applied, so its first focus loss re-checks
  // the enabling.
  Edit_JccDxc->setFocus();
}

void TEditJccJcg::hideEvent(QHideEvent* event) {
  // A number the look-ups are to find has no blanks around it; a Japanese place's letter
  // (a town or village) is upper case.
  std::string number = Number();
  // The number is always trimmed; it is upper-cased only when it is not DX, so DX numbers keep
  // their case.
  if (PlaceCategory(number) != CategoryDx) number = text::UpperAscii(number);
  // Written back into the field, where both Edit and Number read it.
  Edit_JccDxc->setText(FromSj(number));
  QDialog::hideEvent(event);
}

void TEditJccJcg::accept() {
  // The check runs after trimming, so a number of blanks only is refused as well.
  if (Number().empty()) {
    prompter_.message(MsgType::Error, MsgButtons::Ok, SJ("JCC･JCG･DXCCに入力されていません。"));
    Edit_JccDxc->setFocus();
    return;
  }
  QDialog::accept();
}

std::optional<std::string> TEditJccJcg::AskPrefix(const std::string& text) {
  std::optional<std::string> typed;
  {
    // The input method is closed only while the prompt is open; leaving the scope ends that.
    InputMethodScope ime(false);
    typed = prompter_.input(SJ("Prifixs"), std::string(), text);
  }
  // The editor becomes the active window again once the prompt has closed, on OK or Cancel.
  activateWindow();
  if (!typed) return std::nullopt;
  // The cleaned text may be empty; PrefixEdit and PrefixAdd both refuse an empty result.
  return CleanPrefix(*typed);
}

void TEditJccJcg::SelectPrefix(int row) {
  // Any row out of range, including -1, clears the current row.
  if (row >= 0 && row < ListBox_Prifixs->count())
    ListBox_Prifixs->setCurrentRow(row);
  else
    ListBox_Prifixs->setCurrentRow(-1);
}

void TEditJccJcg::PrefixEdit() {
  const int selected = ListBox_Prifixs->currentRow();
  if (selected < 0) return;
  const auto prefix = AskPrefix(ToSj(ListBox_Prifixs->item(selected)->text()));
  // A text that cleans to nothing (blanks or digits only) would store an empty prefix that
  // no call sign can match: the prefix stays as it was.
  if (prefix && !prefix->empty()) ListBox_Prifixs->item(selected)->setText(FromSj(*prefix));
}

void TEditJccJcg::PrefixAdd() {
  const auto prefix = AskPrefix(std::string());
  if (!prefix || prefix->empty()) return;
  // A prefix already in the list is not added twice; the existing row is selected instead.
  const int held = FindPrefix(Prefixes(), *prefix);
  if (held >= 0) {
    SelectPrefix(held);
    return;
  }
  const int selected = ListBox_Prifixs->currentRow();
  // The new prefix goes before the selected one, or at the end when nothing is selected.
  const int at = selected >= 0 ? selected : ListBox_Prifixs->count();
  ListBox_Prifixs->insertItem(at, FromSj(*prefix));
  SelectPrefix(at);
}

void TEditJccJcg::PrefixDelete() {
  const int selected = ListBox_Prifixs->currentRow();
  if (selected < 0) return;
  const std::string prefix = ToSj(ListBox_Prifixs->item(selected)->text());
  if (prompter_.message(MsgType::Confirmation, MsgButtons::OkCancel,
                        prefix + SJ("を削除します。")) != Answer::Ok)
    return;
  delete ListBox_Prifixs->takeItem(selected);
  // Selects the row that moved up into the deleted one's place, or the new last row; on an emptied
  // list this is -1, which clears the selection.
  SelectPrefix(std::min(selected, ListBox_Prifixs->count() - 1));
}

void TEditJccJcg::MovePrefix(int from, int to) {
  // Nothing selected gives from -1, and Up on row 0 or Down on the last row gives a target out of
  // range; each does nothing.
  if (from < 0 || to < 0 || to >= ListBox_Prifixs->count()) return;
  // takeItem detaches the same item and insertItem places it again, so its text is kept unchanged.
  ListBox_Prifixs->insertItem(to, ListBox_Prifixs->takeItem(from));
  SelectPrefix(to);
}

void TEditJccJcg::PrefixUp() {
  const int selected = ListBox_Prifixs->currentRow();
  MovePrefix(selected, selected - 1);
}

void TEditJccJcg::PrefixDown() {
  const int selected = ListBox_Prifixs->currentRow();
  MovePrefix(selected, selected + 1);
}

}  // namespace zurozi::ui
