// The "印刷(&P)" menu as a feature of the main window: the card runs in their five modes (also
// the record views' pop-up "ｶｰﾄﾞ印刷 (1ｼｮｯﾄ)"), the log preview and log print runs, and
// "ﾌﾟﾘﾝﾀの設定(&R)...". The print settings dialogs, the preview and the printer are made once
// for the whole run of the program. A run takes its layout from the PrintLayoutSource, or
// opens a layout file for itself when none is open; the card-sent marks it sets are told to
// the views with notice 1025.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "entry/EntryContext.h"
#include "printing/PrintServices.h"
#include "printing/RenderCommand.h"

class QMdiSubWindow;
class QPrinter;

namespace zurozi {
class TLogItem;
}
namespace zurozi::printing {
class PrintLayout;
}

namespace zurozi::ui {

class FileDialogs;
class PrintLayoutSource;
class QtReportTarget;
class TCardPrintCfg;
class TLogPrintCfg;
class TPrevForm;
class TZurozIin;

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  // Edits a stored record of the settings in the entry form's condition or template mode
  // under a caption; true on OK.
  using RecordEditor = std::function<bool(FormMode, const QString&, TLogItem&)>;

  PrintCommands(TZurozIin& main, RecordEditor editRecord);
  ~PrintCommands() override;

  // A card run (printing::CardMode 0 to 4) and a log run (preview 0 to 3, print 10 to 13).
  printing::RunOutcome PrintCards(int mode);
  printing::RunOutcome PrintLog(int mode);
  // "ﾌﾟﾘﾝﾀの設定(&R)...": Qt's page set-up dialog over the shared printer.
  void PrinterSetup();

  // Who holds the open layouts (the designer windows); none until it is set.
  void SetLayoutSource(PrintLayoutSource* source) { layouts_ = source; }
  // The open dialog of the open-layout step; a test puts its own in its place.
  void SetFileDialogs(FileDialogs* files) { files_ = files; }
  void SetRecordEditor(RecordEditor edit) { editRecord_ = std::move(edit); }

  QPrinter& Printer() const { return *printer_; }
  TCardPrintCfg& CardDialog() const { return *cardCfg_; }
  TLogPrintCfg& LogDialog() const { return *logCfg_; }
  TPrevForm& Preview() const { return *preview_; }
  QtReportTarget& Target() const { return *target_; }

  // The pop-up's and the menu's one-shot print need a current record that is not deleted.
  bool CanPrintOneShot() const;

 signals:
  // The printer or its paper changed: the designers take the new page.
  void PrinterChanged();

 private:
  bool StationOpen() const;
  // Until the operator chooses a printer or paper in "ﾌﾟﾘﾝﾀの設定", a machine without a
  // printer prints each run on the paper its designer shows: a postcard for cards, A4 for
  // log sheets (so a card PDF is a card, not a card in the corner of an A4 sheet).
  void UseRunPaper(printing::LayoutUse use);
  // The layout of a run: the open one, or one read from the file the operator opens into
  // `own`; null when there is none.
  printing::PrintLayout* LayoutFor(printing::LayoutUse use, printing::PrintLayout& own);
  bool OpenLayoutFile(printing::LayoutUse use, printing::PrintLayout& layout);
  printing::PrintServices Services();

  TZurozIin& main_;
  RecordEditor editRecord_;
  std::unique_ptr<QPrinter> printer_;
  TCardPrintCfg* cardCfg_;
  TLogPrintCfg* logCfg_;
  TPrevForm* preview_;
  std::unique_ptr<QtReportTarget> target_;
  std::unique_ptr<FileDialogs> ownFiles_;
  FileDialogs* files_;
  PrintLayoutSource* layouts_ = nullptr;
  bool paperChosen_ = false;
};

}  // namespace zurozi::ui
