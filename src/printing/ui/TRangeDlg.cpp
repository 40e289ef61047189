/*
 * Builds and runs the output range dialog: a start and an end number, an optional largest count
 * whose label and box are enabled only while its check box is ticked, and a column of OK, Cancel
 * and Help buttons. An empty options column under the numbers is left for the print settings
 * dialogs to fill. Execute stores the record count and help context before the modal loop starts,
 * so each show can set the bounds from the current count. OK is refused while the start number
 * lies after the end number.
 */
#include "printing/ui/TRangeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/Interaction.h"
#include "text/Cp932Convert.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Start and end are created with an upper bound of 1; ApplyRecordCount widens them to the log's
// size each time the dialog is shown.
QSpinBox* NumberBox(QWidget* parent, int max) {
  auto* box = new QSpinBox(parent);
  box->setRange(1, max);
  box->setMinimumWidth(90);
  return box;
}

}  // namespace

TRangeDlg::TRangeDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter) {
  setWindowTitle(U("出力範囲"));
  setToolTip(U("確定: [Shift]+[Enter]  ｷｬﾝｾﾙ: [Esc]"));

  Label_StartPos = new QLabel(U("開始番号"), this);
  StartPos = NumberBox(this, 1);
  Label_EndPos = new QLabel(U("終了番号"), this);
  EndPos = NumberBox(this, 1);
  Check_MaxItems = new QCheckBox(U("最大件数を指定"), this);
  Label_MaxItems = new QLabel(U("最大件数"), this);
  SpinEdit_MaxItems = NumberBox(this, 9999);
  Label_StartPos->setBuddy(StartPos);
  Label_EndPos->setBuddy(EndPos);
  Label_MaxItems->setBuddy(SpinEdit_MaxItems);

  OkBtn = new QPushButton(U("OK"), this);
  CancelBtn = new QPushButton(U("キャンセル"), this);
  BitBtn2 = new QPushButton(U("ヘルプ"), this);
  // With autoDefault off, a button that gets the focus does not become the default button.
  // Releasing any button puts the focus back on the first field, so typing can go on there.
  for (QPushButton* button : {OkBtn, CancelBtn, BitBtn2}) {
    button->setAutoDefault(false);
    connect(button, &QPushButton::released, this, &TRangeDlg::RestoreFocus);
  }
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Emits the context stored by the last Execute call.
  connect(BitBtn2, &QPushButton::clicked, this, [this] { emit HelpRequested(helpContext_); });

  auto* numbers = new QGridLayout;
  numbers->addWidget(Label_StartPos, 0, 0);
  numbers->addWidget(StartPos, 0, 1);
  numbers->addWidget(Label_EndPos, 1, 0);
  numbers->addWidget(EndPos, 1, 1);
  numbers->addWidget(Check_MaxItems, 2, 0, 1, 2);
  numbers->addWidget(Label_MaxItems, 3, 0);
  numbers->addWidget(SpinEdit_MaxItems, 3, 1);
  options_ = new QVBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(numbers);
  left->addLayout(options_);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {OkBtn, CancelBtn, BitBtn2}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addSpacing(12);
  layout->addLayout(buttons);

  // Called once with false so the label and box start disabled, matching the unticked check box.
  auto enableMaximum = [this](bool on) {
    Label_MaxItems->setEnabled(on);
    SpinEdit_MaxItems->setEnabled(on);
  };
  connect(Check_MaxItems, &QCheckBox::toggled, this, enableMaximum);
  enableMaximum(false);

  new DialogKeyFilter(this, OkBtn, CancelBtn);
}

// The count is stored before exec() because showEvent reads it while the modal loop starts.
bool TRangeDlg::Execute(int recordCount, int helpContext) {
  recordCount_ = recordCount;
  helpContext_ = helpContext;
  return exec() == QDialog::Accepted;
}

void TRangeDlg::accept() {
  // For example, start 5 and end 3 gives the warning, puts the focus back on the start number with
  // its text selected, and keeps the dialog open.
  if (StartPos->value() > EndPos->value()) {
    prompter_.message(MsgType::Warning, MsgButtons::Ok,
                      SJ("開始番号が終了番号より後になっています。\r\n"
                         "開始番号は終了番号以下にしてください。"));
    StartPos->setFocus(Qt::OtherFocusReason);
    StartPos->selectAll();
    return;
  }
  QDialog::accept();
}

void TRangeDlg::HideMaxItems() {
  for (QWidget* w : std::initializer_list<QWidget*>{Check_MaxItems, Label_MaxItems, SpinEdit_MaxItems})
    w->hide();
}

void TRangeDlg::ApplyRecordCount() {
  // An empty log offers the range 0 to 0, which selects nothing.
  const int last = std::max(recordCount_, 0);
  const int first = std::min(1, last);
  const int start = StartPos->value();
  for (QSpinBox* box : {StartPos, EndPos, SpinEdit_MaxItems}) box->setRange(first, last);
  StartPos->setValue(std::clamp(start, first, last));
  EndPos->setValue(last);
  SpinEdit_MaxItems->setValue(last);
}

void TRangeDlg::showEvent(QShowEvent* event) {
  // The bounds are set before the base show, so the dialog first appears with the values for the
  // new count.
  ApplyRecordCount();
  QDialog::showEvent(event);
  RestoreFocus();
}

QWidget* TRangeDlg::FirstFocus() const { return StartPos; }

void TRangeDlg::RestoreFocus() {
  if (QWidget* target = FirstFocus()) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace zurozi::ui
