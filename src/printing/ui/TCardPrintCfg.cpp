/*
 * The card print settings dialog adds four option boxes to the range dialog and hands them to the
 * run as CardRunOptions. Execute first enables the controls that fit the run mode, then shows the
 * shared range dialog. "PrintZero" and "Downto" are loaded from the settings file each time the
 * dialog is shown and saved each time it is hidden, so their last values carry over between runs.
 */
#include "printing/ui/TCardPrintCfg.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ZError.h"
#include "platform/QtText.h"
#include "settings/ProfileFile.h"

namespace zurozi::ui {

namespace {
constexpr int kHelpContext = 10050;
constexpr const char* kSection = "Environment";
}  // namespace

TCardPrintCfg::TCardPrintCfg(Prompter& prompter, QWidget* parent) : TRangeDlg(prompter, parent) {
  setWindowTitle(QString::fromUtf8("印刷範囲"));
  HideMaxItems();
  AllPrint = new QCheckBox(QString::fromUtf8("すべて印刷"), this);
  NotPrintNoQSL = new QCheckBox(QString::fromUtf8("NoQSLは印刷しない"), this);
  DownOrder = new QCheckBox(QString::fromUtf8("降順印刷"), this);
  PrintZero = new QCheckBox(QString::fromUtf8("φ(全角)の使用"), this);
  // "NoQSLは印刷しない" starts checked and stays disabled until "すべて印刷" is checked, because the toggle
  // connection below ties its enabled state to that box.
  NotPrintNoQSL->setChecked(true);
  NotPrintNoQSL->setEnabled(false);
  for (QCheckBox* box : {AllPrint, NotPrintNoQSL, DownOrder, PrintZero}) OptionsColumn()->addWidget(box);
  connect(AllPrint, &QCheckBox::toggled, NotPrintNoQSL, &QWidget::setEnabled);
  // Sized to what it shows: the hidden maximum leaves no gap among the options.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TCardPrintCfg::Execute(int recordCount, int mode) {
  PrepareFor(mode);
  return TRangeDlg::Execute(recordCount, kHelpContext);
}

void TCardPrintCfg::PrepareFor(int mode) {
  // The test mode prints no range, so the start and end controls are disabled for it only.
  const bool range = mode != printing::CardTest;
  for (QWidget* w : std::initializer_list<QWidget*>{Label_StartPos, StartPos, Label_EndPos, EndPos})
    w->setEnabled(range);
  // "すべて印刷" and "降順印刷" are offered only in the normal, selected and selected-not modes.
  const bool listRun = mode == printing::CardNormal || mode == printing::CardSelected ||
                       mode == printing::CardSelectedNot;
  AllPrint->setEnabled(listRun);
  DownOrder->setEnabled(listRun);
  // This resyncs with AllPrint, because PrepareFor may run while the box keeps its state from an
  // earlier use.
  NotPrintNoQSL->setEnabled(AllPrint->isChecked());
}

printing::CardRunOptions TCardPrintCfg::Options() const {
  printing::CardRunOptions o;
  o.StartPos = StartPos->value();
  o.EndPos = EndPos->value();
  o.AllPrint = AllPrint->isChecked();
  o.NotPrintNoQSL = NotPrintNoQSL->isChecked();
  o.DownOrder = DownOrder->isChecked();
  o.PrintZero = PrintZero->isChecked();
  return o;
}

// The two remembered options are a convenience: a settings file that cannot be read or
// written leaves them as they stand rather than stopping a print run with a question.
void TCardPrintCfg::showEvent(QShowEvent* event) {
  // With no settings path set, the boxes keep whatever state the dialog already has.
  if (!iniPath_.isEmpty()) try {
    const ProfileFile ini(ToPath(iniPath_));
    PrintZero->setChecked(ini.ReadBool(kSection, "PrintZero", false));
    DownOrder->setChecked(ini.ReadBool(kSection, "Downto", false));
  } catch (const ZError&) {
  }
  // Enabled again here from AllPrint's current state, which reading the file does not change.
  NotPrintNoQSL->setEnabled(AllPrint->isChecked());
  TRangeDlg::showEvent(event);
}

void TCardPrintCfg::hideEvent(QHideEvent* event) {
  if (!iniPath_.isEmpty()) try {
    ProfileFile ini(ToPath(iniPath_));
    ini.WriteBool(kSection, "PrintZero", PrintZero->isChecked());
    ini.WriteBool(kSection, "Downto", DownOrder->isChecked());
    // The changes reach the file only through UpdateFile, and a failure there is swallowed like a
    // read failure.
    ini.UpdateFile();
  } catch (const ZError&) {
  }
  TRangeDlg::hideEvent(event);
}

// Focus goes to the first enabled group: the range start, then the list-run options, and otherwise
// "φ(全角)の使用", which is never disabled.
QWidget* TCardPrintCfg::FirstFocus() const {
  if (StartPos->isEnabled()) return StartPos;
  if (AllPrint->isEnabled()) return AllPrint;
  return PrintZero;
}

}  // namespace zurozi::ui
