#include "app/LayoutDesignerCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Main.h"
#include "app/MenuCommand.h"
#include "printing/ui/designer/TCardPrint.h"

namespace zurozi::ui {

namespace {
constexpr int kLayoutHelpContext = 10052;
}

LayoutDesignerCommands::LayoutDesignerCommands(TZurozIin& main) : QObject(&main), main_(main) {
  const auto stationOpen = [this] { return main_.Log() != nullptr; };
  AttachCommand(main_.Menu(), "CardPrint_Layout", [this] { ShowCardDesigner(); }, stationOpen);
  AttachCommand(main_.Menu(), "LogPrint_Layout", [this] { ShowLogDesigner(); }, stationOpen);
  AttachCommand(main_.Menu(), "PrintOffset", [this] {
    if (CardDesignerActive()) card_->Designer().AskPrintOffset();
  }, [this] { return CardDesignerActive(); });
}

TCardPrint* LayoutDesignerCommands::CardDesigner() const { return card_; }
TLogPrint* LayoutDesignerCommands::LogDesigner() const { return log_; }

bool LayoutDesignerCommands::CardDesignerActive() const {
  QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
  return card_ && active && active->widget() == card_.data();
}

bool LayoutDesignerCommands::QueryCloseAll() {
  for (TCardPrint* designer : {static_cast<TCardPrint*>(card_.data()), static_cast<TCardPrint*>(log_.data())})
    if (designer && !designer->QuerySave()) return false;
  return true;
}

void LayoutDesignerCommands::Show(TCardPrint* designer, int helpContext) {
  if (!designer->SubWindow()) {
    designer->setProperty("helpContext", helpContext);
    designer->AddTo(main_.MdiArea());
  }
  designer->SubWindow()->show();
  designer->show();
  main_.MdiArea()->setActiveSubWindow(designer->SubWindow());
}

TCardPrint* LayoutDesignerCommands::ShowCardDesigner() {
  if (!card_)
    card_ = new TCardPrint(main_.prompter(), main_.clock(), main_.GetStation().OwnCall(),
                           main_.IniPath());
  Show(card_, kLayoutHelpContext);
  return card_;
}

TLogPrint* LayoutDesignerCommands::ShowLogDesigner() {
  if (!log_)
    log_ = new TLogPrint(main_.prompter(), main_.clock(), main_.GetStation().OwnCall(),
                         main_.IniPath());
  Show(log_, kLayoutHelpContext);
  return log_;
}

}  // namespace zurozi::ui
