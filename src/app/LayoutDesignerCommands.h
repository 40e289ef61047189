// The layout designers as child windows of the main window: "印刷ﾚｲｱｳﾄの編集(&E)" shows the
// card designer (TCardPrint) or the log designer (TLogPrint), making it when there is none
// (at most one of each), and "印刷開始位置" runs the card designer's print offset while it is
// the active child window. The print runs take the layout open in the designer of their kind,
// and the designers show the page of the printer the operator set up.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

#include "app/PrintLayoutSource.h"

class QPrinter;

namespace zurozi::ui {

class TCardPrint;
class TLogPrint;
class TZurozIin;

class LayoutDesignerCommands : public QObject, public PrintLayoutSource {
  Q_OBJECT

 public:
  explicit LayoutDesignerCommands(TZurozIin& main);

  TCardPrint* CardDesigner() const;
  TLogPrint* LogDesigner() const;
  TCardPrint* ShowCardDesigner();
  // Before the program ends: each open designer holding a layout asks whether to save it.
  // False when the operator cancelled (or a save did not happen): the program stays.
  bool QueryCloseAll();
  TLogPrint* ShowLogDesigner();

  // The layout a print run takes: the one in the designer of its kind, when that holds one.
  // An empty designer gives none, so that the run opens a file of its own rather than
  // filling the designer behind its back.
  printing::PrintLayout* OpenLayout(printing::LayoutUse use) override;
  // The operator set up the printer: the designers, now and when made later, show its page.
  void FollowPrinter(const QPrinter& printer);

 private:
  void Show(TCardPrint* designer, int helpContext);
  bool CardDesignerActive() const;
  // Both designers, null where one is not open.
  std::array<TCardPrint*, 2> Designers() const;

  TZurozIin& main_;
  QPointer<TCardPrint> card_;
  QPointer<TLogPrint> log_;
  const QPrinter* printer_ = nullptr;  // set once the operator has chosen a printer or paper
};

}  // namespace zurozi::ui
