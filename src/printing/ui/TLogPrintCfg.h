// "ログ印刷設定": the log print settings, the range dialog with the log run's options (sort
// key, duplicates, Wkd/Cfm-excluded and received-only records). Created once and reused.
#pragma once

#include "printing/LogRun.h"
#include "printing/ui/TRangeDlg.h"

class QComboBox;

namespace zurozi::ui {

class TLogPrintCfg : public TRangeDlg {
  Q_OBJECT

 public:
  explicit TLogPrintCfg(Prompter& prompter, QWidget* parent = nullptr);

  // Prepared for the run mode (printing::LogMode, preview or print group) and shown over a
  // log of recordCount QSOs; true when closed with OK.
  bool Execute(int recordCount, int mode);
  printing::LogRunOptions Options() const;

  QLabel* Label_Sort;
  QComboBox* Sort;
  QCheckBox* Dup;
  QCheckBox* WithWkdCfm;
  QCheckBox* OnlyRecive;

 protected:
  QWidget* FirstFocus() const override;
};

}  // namespace zurozi::ui
