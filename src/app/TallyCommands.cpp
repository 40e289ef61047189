/*
 * Makes the Wkd/Cfm table for the main window on demand and runs the tally and research commands
 * on it. The table is made only when marks and a place list exist. It counts once when made and
 * stays the marks' notes target until destroyed.
 */
#include "app/TallyCommands.h"

#include "app/Main.h"
#include "app/MenuCommand.h"
#include "app/MsgDlgs.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/ui/TWkdCfmView.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

TallyCommands::TallyCommands(TZurozIin& main) : QObject(&main), main_(main) {
  main_.SetChildMaker(ChildWindow::WkdCfmView, [this] { return MakeTally(); });
  const auto logOpen = [this] { return main_.Log() != nullptr; };
  AttachCommand(main_.Menu(), "CountWkdCfm", [this] { CountWkdCfm(); }, logOpen);
  AttachCommand(main_.Menu(), "ReserchWkdCfm", [this] { ResearchWkdCfm(); }, logOpen);
}

TWkdCfmView* TallyCommands::Tally() const {
  return qobject_cast<TWkdCfmView*>(main_.Child(ChildWindow::WkdCfmView));
}

TWkdCfmView* TallyCommands::MakeTally() {
  PlaceMarks* marks = main_.Marks();
  if (!marks || !main_.PlaceList()) return nullptr;
  auto* view = new TWkdCfmView(main_.Wait(), main_.IniPath());
  view->TakeFont(main_.font());
  // A new table starts from a count; from then on the marking tells it of each new mark.
  view->Recount(*main_.PlaceList());
  marks->SetNotes(view);
  // The notes target is cleared when the table goes, so the marks keep no pointer to a destroyed
  // view.
  connect(view, &QObject::destroyed, this, [this] {
    if (PlaceMarks* m = main_.Marks()) m->SetNotes(nullptr);
  });
  return view;
}

void TallyCommands::CountWkdCfm() {
  // A table that ShowChild makes now has just counted, so only one that already existed is
  // recounted.
  const bool existed = Tally() != nullptr;
  main_.ShowChild(ChildWindow::WkdCfmView);
  if (existed && Tally()) Tally()->Recount(*main_.PlaceList());
}

void TallyCommands::ResearchWkdCfm() {
  PlaceMarks* marks = main_.Marks();
  if (!marks || !main_.Log()) return;
  if (main_.prompter().message(MsgType::Confirmation, MsgButtons::OkCancel,
                               SJ("Wkd/Cfmの調査を実行")) != Answer::Ok)
    return;
  // The mode lists are updated before the research marks every record again.
  main_.GetStation().UpdateModeLists();
  marks->Research(*main_.Log());
  CountWkdCfm();
  main_.Sounds().play(SoundResearchEnd);
}

}  // namespace zurozi::ui
