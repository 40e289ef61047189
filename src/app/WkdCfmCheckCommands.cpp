/*
 * Attaches the place checks and the place-list maintenance, each enabled only while a place list
 * is open. The check by name asks for an initial, then runs the kana place search over a context
 * built from the main window. The check by number and the maintenance share ShowListAtNumber,
 * which differs only in handing the list to the form for editing.
 */
#include "app/WkdCfmCheckCommands.h"

#include "app/Main.h"
#include "app/MainStatusBar.h"
#include "app/MenuCommand.h"
#include "entry/EntryContext.h"
#include "entry/PlaceSearch.h"
#include "entry/ui/QtEntryDialogs.h"
#include "entry/ui/TJccHedDlg.h"
#include "places/TJccList.h"
#include "platform/ImeControl.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

WkdCfmCheckCommands::WkdCfmCheckCommands(TZurozIin& main, QtEntryDialogs& dialogs)
    : QObject(&main), main_(main), dialogs_(dialogs) {
  const auto listOpen = [this] { return main_.PlaceList() != nullptr; };
  AttachCommand(main_.Menu(), "ToolWkdCfmHed", [this] { CheckByName(); }, listOpen);
  AttachCommand(main_.Menu(), "ToolWkdCfmNum", [this] { CheckByNumber(); }, listOpen);
  AttachCommand(main_.Menu(), "EditJccJcg", [this] { MaintainPlaceList(); }, listOpen);
}

void WkdCfmCheckCommands::CheckByName() {
  if (!main_.PlaceList() || !main_.Log()) return;
  const auto typed = dialogs_.PlaceInitial().AskInitial();
  if (!typed) return;
  std::string place = text::TrimSpaces(*typed);
  // An answer of only spaces ends the check as a cancel does.
  if (place.empty()) return;
  Station& station = main_.GetStation();
  EntryContext context{*main_.Log(),     *main_.PlaceList(), *main_.Marks(),
                       station.UserList(), main_.Settings(),   main_.clock(),
                       main_.prompter(),  main_.Sounds(),     main_.Status()};
  // No call sign gives the area: the search asks for it.
  std::string number, area;
  KanaPlaceSearch(context, dialogs_, place, number, area, false);
}

void WkdCfmCheckCommands::CheckByNumber() { ShowListAtNumber(false); }

void WkdCfmCheckCommands::MaintainPlaceList() { ShowListAtNumber(true); }

void WkdCfmCheckCommands::ShowListAtNumber(bool maintenance) {
  TJccList* list = main_.PlaceList();
  if (!list) return;
  std::optional<std::string> typed;
  {
    // The scope lasts only while the number is asked and ends at the closing brace.
    InputMethodScope ime(false);
    typed = main_.prompter().input(SJ("ＪＣＣ／ＪＣＧ／ＤＸＣＣ"), SJ("ＪＣＣ／ＪＣＧ／ＤＸＣＣ"), "");
  }
  if (!typed) return;
  std::string number = text::UpperAscii(text::TrimSpaces(*typed));
  // For example, "  " trims to "" and the list is searched for "01".
  if (number.empty()) number = "01";
  if (!list->FindByNumber(number)) {
    main_.prompter().message(MsgType::Information, MsgButtons::Ok,
                             SJ("該当するデータはありません。"));
    return;
  }
  // FindByNumber leaves the match in LastFoundIndex, which picks the entry selected in the shown
  // list.
  dialogs_.ShowPlaces(list->Pairs(), static_cast<std::size_t>(list->LastFoundIndex), true,
                      maintenance ? list : nullptr);
}

}  // namespace zurozi::ui
