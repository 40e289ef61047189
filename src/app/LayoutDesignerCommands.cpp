/*
 * Makes the card and log layout designers on demand as child windows of the main window's area. It
 * attaches their menu commands and hands each print run the layout its designer holds. Each
 * designer is held by a QPointer, so a designer that has been destroyed reads as null and is made
 * anew at the next show. New designers choose layout files through the main window's shared
 * dialogs. A printer set through FollowPrinter also sets the page of designers made later.
 */
#include "app/LayoutDesignerCommands.h"

#include <array>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/FileDialogs.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/MenuCommand.h"
#include "app/StationViews.h"
#include "app/WholeLogCommands.h"
#include "printing/ui/QtReportTarget.h"
#include "printing/ui/designer/TCardPrint.h"

namespace zurozi::ui {

namespace {

constexpr int kLayoutHelpContext = 10052;

// Layout files are chosen with the main window's shared open and save dialogs (their layout
// file types, their folders); pictures with the designer's own.
void UseSharedFileDialogs(TCardPrint& designer, StationViews& views) {
  DesignerDialogs dialogs = designer.Dialogs();
  // The designer's own chooser is captured by value and still handles every other extension. The
  // comparison is exact, so only "PRT" and "PRL" go to the shared dialogs.
  dialogs.chooseFile = [&views, own = dialogs.chooseFile](const DesignerDialogs::FileChoice& c)
      -> std::optional<std::string> {
    const bool card = c.defaultExt == "PRT", log = c.defaultExt == "PRL";
    if (!card && !log) return own(c);
    FileRequest request{c.title, 0, c.defaultExt, c.fileName};
    // The positions of "ｶｰﾄﾞ印刷ﾚｲｱｳﾄ" and "ﾛｸﾞ印刷ﾚｲｱｳﾄ" in the dialogs' lists.
    request.fileType = c.save ? (card ? 3 : 4) : (card ? 5 : 6);
    // views is captured by reference, so it must outlive the designer. The shared dialogs are
    // looked up again on each choice.
    FileDialogs& files = views.WholeLog().Files();
    return c.save ? files.Save(request) : files.Open(request);
  };
  designer.SetDialogs(std::move(dialogs));
}

}  // namespace

LayoutDesignerCommands::LayoutDesignerCommands(TZurozIin& main) : QObject(&main), main_(main) {
  const auto stationOpen = [this] { return main_.Log() != nullptr; };
  AttachCommand(main_.Menu(), "CardPrint_Layout", [this] { ShowCardDesigner(); }, stationOpen);
  AttachCommand(main_.Menu(), "LogPrint_Layout", [this] { ShowLogDesigner(); }, stationOpen);
  // While a designer is active, Alt+F and Alt+O open its own "ﾌｧｲﾙ(&F)" and "ｵﾌﾟｼｮﾝ(&O)".
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    // window is null when no child window is active. Any active window other than a designer
    // passes an empty list.
    QWidget* active = window ? window->widget() : nullptr;
    const bool designer = active && (active == card_.data() || active == log_.data());
    main_.Menu().LendAccelerators(QStringLiteral("LayoutDesigner"),
                                  designer ? QStringList{"File", "Options"} : QStringList{});
  });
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

std::array<TCardPrint*, 2> LayoutDesignerCommands::Designers() const {
  // TLogPrint converts to TCardPrint*, so one array holds both designers, with the card designer
  // first.
  return {card_.data(), log_.data()};
}

bool LayoutDesignerCommands::QueryCloseAll() {
  for (TCardPrint* designer : Designers())
    if (designer && !designer->QuerySave()) return false;
  return true;
}

void LayoutDesignerCommands::Show(TCardPrint* designer, int helpContext) {
  if (!designer->SubWindow()) {
    // Set once, when the designer is first added. The main window's F1 handler reads this property
    // from the active child.
    designer->setProperty("helpContext", helpContext);
    designer->AddTo(main_.MdiArea());
  }
  designer->SubWindow()->show();
  designer->show();
  main_.MdiArea()->setActiveSubWindow(designer->SubWindow());
}

TCardPrint* LayoutDesignerCommands::ShowCardDesigner() {
  if (!card_) {
    card_ = new TCardPrint(main_.prompter(), main_.clock(), main_.GetStation().OwnCall(),
                           main_.IniPath());
    UseSharedFileDialogs(*card_, main_.Views());
    // A printer chosen before this designer existed still sets its page.
    if (printer_) card_->SetPage(PrinterMetrics(*printer_));
  }
  Show(card_, kLayoutHelpContext);
  return card_;
}

TLogPrint* LayoutDesignerCommands::ShowLogDesigner() {
  if (!log_) {
    log_ = new TLogPrint(main_.prompter(), main_.clock(), main_.GetStation().OwnCall(),
                         main_.IniPath());
    UseSharedFileDialogs(*log_, main_.Views());
    if (printer_) log_->SetPage(PrinterMetrics(*printer_));
  }
  Show(log_, kLayoutHelpContext);
  return log_;
}

printing::PrintLayout* LayoutDesignerCommands::OpenLayout(printing::LayoutUse use) {
  TCardPrint* designer = use == printing::LayoutUse::Card ? card_.data() : log_.data();
  // The pointer points into the designer and stays valid only while that designer lives.
  if (!designer || !designer->Designer().Layout().HasContent()) return nullptr;
  return &designer->Designer().Layout();
}

void LayoutDesignerCommands::FollowPrinter(const QPrinter& printer) {
  // Kept by address, not copied: the printer must outlive every later ShowCardDesigner or
  // ShowLogDesigner.
  printer_ = &printer;
  for (TCardPrint* designer : Designers())
    if (designer) designer->SetPage(PrinterMetrics(printer));
}

}  // namespace zurozi::ui
