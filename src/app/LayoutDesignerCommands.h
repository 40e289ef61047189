// The layout designers as child windows of the main window: "印刷ﾚｲｱｳﾄの編集(&E)" shows the
// card designer (TCardPrint) or the log designer (TLogPrint), making it when there is none
// (at most one of each), and "印刷開始位置" runs the card designer's print offset while it is
// the active child window.
#pragma once

#include <QObject>
#include <QPointer>

namespace zurozi::ui {

class TCardPrint;
class TLogPrint;
class TZurozIin;

class LayoutDesignerCommands : public QObject {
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

 private:
  void Show(TCardPrint* designer, int helpContext);
  bool CardDesignerActive() const;

  TZurozIin& main_;
  QPointer<TCardPrint> card_;
  QPointer<TLogPrint> log_;
};

}  // namespace zurozi::ui
