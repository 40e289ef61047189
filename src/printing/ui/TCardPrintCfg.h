// "印刷範囲": the card print settings, the range dialog with the card run's options. Created
// once and reused; "φ(全角)の使用" and "降順印刷" are kept in the settings file (section
// "Environment", keys "PrintZero" and "Downto"), read on show and written on hide.
#pragma once

#include <QString>

#include "printing/CardRun.h"
#include "printing/ui/TRangeDlg.h"

namespace zurozi::ui {

class TCardPrintCfg : public TRangeDlg {
  Q_OBJECT

 public:
  explicit TCardPrintCfg(Prompter& prompter, QWidget* parent = nullptr);

  // The station's settings file, which keeps "PrintZero" and "Downto".
  void SetIniPath(QString path) { iniPath_ = std::move(path); }

  // Prepared for the run mode (printing::CardMode) and shown over a log of recordCount QSOs;
  // true when closed with OK.
  bool Execute(int recordCount, int mode);
  // The options as the dialog holds them.
  printing::CardRunOptions Options() const;

  QCheckBox* AllPrint;
  QCheckBox* NotPrintNoQSL;
  QCheckBox* DownOrder;
  QCheckBox* PrintZero;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  QWidget* FirstFocus() const override;

 private:
  void PrepareFor(int mode);

  QString iniPath_;
};

}  // namespace zurozi::ui
