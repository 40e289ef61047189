/*
 * The log print settings dialog extends the range dialog with a sort key and three filters, and
 * returns them as LogRunOptions. Execute enables the range and maximum-items controls for the
 * mode's kind before showing the dialog. Options reads back what the controls hold.
 */
#include "printing/ui/TLogPrintCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zurozi::ui {

namespace {
constexpr int kHelpContext = 10051;
}

TLogPrintCfg::TLogPrintCfg(Prompter& prompter, QWidget* parent) : TRangeDlg(prompter, parent) {
  setWindowTitle(QString::fromUtf8("ログ印刷設定"));
  Label_Sort = new QLabel(QString::fromUtf8("ソートキー"), this);
  Sort = new QComboBox(this);
  Sort->addItems({QString::fromUtf8("日付・時間"), QString::fromUtf8("コールサイン"),
                  QString::fromUtf8("ＪＣＣ・ＪＣＧ")});
  Label_Sort->setBuddy(Sort);
  Dup = new QCheckBox(QString::fromUtf8("重複データを許す"), this);
  WithWkdCfm = new QCheckBox(QString::fromUtf8("Wkd/Cfm除外"), this);
  OnlyRecive = new QCheckBox(QString::fromUtf8("ｶｰﾄﾞ受領のみ"), this);
  Dup->setChecked(true);
  WithWkdCfm->setChecked(true);
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(Label_Sort);
  sortRow->addWidget(Sort, 1);
  OptionsColumn()->addLayout(sortRow);
  for (QCheckBox* box : {Dup, WithWkdCfm, OnlyRecive}) OptionsColumn()->addWidget(box);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TLogPrintCfg::Execute(int recordCount, int mode) {
  // The modulo strips the preview or print group from the mode and leaves the run kind shared by
  // both groups.
  const int kind = mode % printing::kLogPrintModes;
  for (QWidget* w : std::initializer_list<QWidget*>{Label_StartPos, StartPos, Label_EndPos, EndPos})
    w->setEnabled(kind != printing::LogTest);
  // The normal kind has no item limit, so its maximum-items box is disabled.
  Check_MaxItems->setEnabled(kind != printing::LogNormal);
  const bool maximum = Check_MaxItems->isEnabled() && Check_MaxItems->isChecked();
  // The count and its label are enabled only when the maximum box is both enabled and checked.
  Label_MaxItems->setEnabled(maximum);
  SpinEdit_MaxItems->setEnabled(maximum);
  return TRangeDlg::Execute(recordCount, kHelpContext);
}

printing::LogRunOptions TLogPrintCfg::Options() const {
  printing::LogRunOptions o;
  o.StartPos = StartPos->value();
  o.EndPos = EndPos->value();
  // A checked box that is disabled for this kind still reads as false, so a normal run never gets
  // a limit left over from an earlier run.
  o.CheckMaxItems = Check_MaxItems->isEnabled() && Check_MaxItems->isChecked();
  o.MaxItems = SpinEdit_MaxItems->value();
  o.Sort = Sort->currentIndex();
  o.Dup = Dup->isChecked();
  o.WithWkdCfm = WithWkdCfm->isChecked();
  o.OnlyRecive = OnlyRecive->isChecked();
  return o;
}

// Focus starts on the range start when the range is in use, and on the sort key otherwise.
QWidget* TLogPrintCfg::FirstFocus() const {
  if (StartPos->isEnabled()) return StartPos;
  return Sort;
}

}  // namespace zurozi::ui
